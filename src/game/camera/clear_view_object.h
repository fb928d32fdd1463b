#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Tarnwick {

/// A tall prop whose top fades away while it hides a player. Its mesh and a collider are on its own object.
class ClearViewObject : public Component {
public:
    float lerpSpeed = 3;
    float maxHeightPosition = 2;  ///< The height in the world above which it fades.
    float maxFadeValue = 1;
    float heightBlur = 1;  ///< How much higher it has faded fully.

    static void Describe(Description<ClearViewObject>& self);

    /// For each hidden player, every frame.
    void PlayerBehind();

private:
    static constexpr float kUncutHeight = 10;

    void OnCreate() override;
    void OnFrame() override;

    void TurnSeeThrough();
    void TurnOpaque();
    void EaseTowards(float height, float fade, float speed);

    Ref<MeshRenderer> meshRenderer;
    std::vector<Asset<Material>> opaqueMaterials;
    float currentFade = 0;
    float currentHeight = kUncutHeight;
    bool transparentShader = false;
    bool updatedThisFrame = false;
};

}  // namespace Tarnwick
