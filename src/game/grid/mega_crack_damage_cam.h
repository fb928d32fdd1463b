#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Tarnwick {

struct CameraParameters;

/// Has the camera on its object draw a small mask for the materials that show large cracks. On a child of the camera
/// that the window shows it sees what that one sees, so that the mask lies over the picture pixel for pixel.
class MegaCrackDamageCam : public Component {
public:
    Asset<Texture> megaCrackRenderTexture;
    int textureWidth = 400;  ///< Pixels; the height follows the screen's shape.
    std::vector<Asset<Material>> changeTheseMaterials;
    Asset<CameraParameters> cameraParams;

    static void Describe(Description<MegaCrackDamageCam>& self);

    /// The mask's height for that width on a screen of that size. A screen without a size, such as a minimised
    /// window, is taken to be 16:9.
    static int MaskHeight(int width, Vec2 screen);

private:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace Tarnwick
