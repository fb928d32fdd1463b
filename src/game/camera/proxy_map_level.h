#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Tarnwick {

/// One level's miniature on the map: its glow, which lights up while it is chosen, and its padlock. The others are
/// dimmed, so that the chosen one stands out from those above and below it.
class ProxyMapLevel : public Component {
public:
    static constexpr const char* kTint = "_TintColor";

    std::string levelName;
    int levelIndex = 0;
    Color backgroundColor;  ///< Of the map while this level is chosen.
    bool secretsUncovered = false;
    Ref<SceneObject> lockSreen;
    Ref<MeshRenderer> lockGlow;
    bool useLockGlow = false;  ///< The padlock's glow follows the level's.
    Vec3 framing;              ///< From its pivot to the middle of what the view sees of it.

    /// `position` is local.
    void CreateGlowPlane(Vec3 position, float scale);
    void Initialize(std::string name, int index, Asset<Material> glowMaterial, Asset<Texture> glowTexture);
    void SetLevelSize(float width, float height) { levelSize = {width, height}; }
    /// The x and y that put it in the middle of the view, and the camera's local z that shows all of it.
    Vec3 GetPositionForCamera() const;

    void Select() {
        targetColor = highlightColor;
        targetLight = 1;
    }
    void Deselect() {
        targetColor = blackColor;
        targetLight = 0;
    }
    void HideLockGlow();

private:
    void OnFrame() override;

    Ref<MeshRenderer> myGlow;
    Color currentColor;
    Color targetColor;
    Color highlightColor;
    Color blackColor;
    Vec2 levelSize{25, 25};
    float light = 0;  ///< From dimmed to fully lit.
    float targetLight = 0;
    std::vector<Ref<MeshRenderer>> shaded;  ///< Its blocks and models, found on its first frame.
    bool foundShaded = false;
};

}  // namespace Tarnwick
