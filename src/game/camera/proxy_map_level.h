#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Tarnwick {

/// One level's miniature on the map: its glow, which lights up while it is chosen, and its padlock.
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

    /// `position` is local.
    void CreateGlowPlane(Vec3 position, float scale);
    void Initialize(std::string name, int index, Asset<Material> glowMaterial, Asset<Texture> glowTexture);
    void SetLevelSize(float width, float height) { levelSize = {width, height}; }
    /// Its own x and y, and the camera's local z that shows all of it.
    Vec3 GetPositionForCamera() const;

    void Select() { targetColor = highlightColor; }
    void Deselect() { targetColor = blackColor; }
    void HideLockGlow();

private:
    void OnFrame() override;

    Ref<MeshRenderer> myGlow;
    Color currentColor;
    Color targetColor;
    Color highlightColor;
    Color blackColor;
    Vec2 levelSize{25, 25};
};

}  // namespace Tarnwick
