#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Material;
class Texture;
}  // namespace Engine

namespace Tarnwick {

struct CameraParameters;

/// Has the camera on its object draw a small mask for the materials that show large cracks.
class MegaCrackDamageCam : public Component {
public:
    Asset<Texture> megaCrackRenderTexture;
    int textureWidth = 400;  ///< Pixels; the height follows the screen's shape.
    std::vector<Asset<Material>> changeTheseMaterials;
    Asset<CameraParameters> cameraParams;

    static void Describe(Description<MegaCrackDamageCam>& self);

private:
    void OnCreate() override;
};

}  // namespace Tarnwick
