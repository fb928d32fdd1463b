/*
 * Builds a miniature's glow and eases its light and colours as it is chosen or dropped.
 * CreateGlowPlane has to run before Initialize, which puts the material on the renderer made
 * there. Select and Deselect only set targets; OnFrame moves the current values towards them and
 * writes them to the renderers.
 */
#include "game/camera/proxy_map_level.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"

namespace Tarnwick {
namespace {

constexpr float kColorTweenSpeed = 3;
constexpr float kUsualLevelSize = 50;
constexpr float kCameraZForNothing = -50;
constexpr float kCameraZForUsualSize = -300;
/// The light on a miniature that isn't chosen.
constexpr float kDimmed = 0.55f;

}  // namespace

void ProxyMapLevel::CreateGlowPlane(Vec3 position, float scale) {
    const Ref<SceneObject> glow = SceneObject::Create("Glow", &Object());
    glow->SetLayer("Tile");
    glow->SetLocalPose(position, FromEuler(90, 0, 0), Vec3(scale));
    myGlow = glow->Add<MeshRenderer>();
    myGlow->SetMesh(Resources().Find<Mesh>("Quad"));
    myGlow->castsShadows = false;
}

void ProxyMapLevel::Initialize(std::string name, int index, Asset<Material> glowMaterial, Asset<Texture> glowTexture) {
    levelName = std::move(name);
    levelIndex = index;
    highlightColor = glowMaterial->properties.GetColor(kTint);
    // Black takes the highlight's alpha, so fading the glow changes its colour but not its alpha.
    currentColor = targetColor = blackColor = kBlack.WithAlpha(highlightColor.a);
    glowMaterial->properties.SetTexture("_MainTex", glowTexture);
    myGlow->SetMaterial(glowMaterial);
    myGlow->overrides.SetColor(kTint, currentColor);
}

Vec3 ProxyMapLevel::GetPositionForCamera() const {
    const float size = (levelSize.x + levelSize.y) / 2 / kUsualLevelSize;
    // Unclamped, so larger levels push the camera further back: an average side of 25 gives -175,
    // 50 gives -300 and 100 gives -550.
    return {Vec2(Position() + framing), LerpUnclamped(kCameraZForNothing, kCameraZForUsualSize, size)};
}

void ProxyMapLevel::HideLockGlow() {
    if (lockGlow) lockGlow->overrides.SetColor(kTint, kClear);
}

void ProxyMapLevel::OnFrame() {
    if (!foundShaded) {
        foundShaded = true;
        // Starts at the target, so a miniature chosen before its first frame is lit without a
        // fade.
        light = targetLight;
        for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            // The two glows are left out because they get their colour through overrides below.
            if (renderer != myGlow && renderer != lockGlow) shaded.push_back(renderer);
        }
    }
    light = Lerp(light, targetLight, Time().Delta() * kColorTweenSpeed);
    const Color tint = Lerp(Color::From(Vec4(Vec3(kDimmed), 1)), kWhite, light);
    for (const Ref<MeshRenderer>& renderer : shaded) {
        if (renderer) renderer->tint = tint;
    }
    // Once the glow has settled nothing more is written, to the padlock's glow either.
    if (!myGlow || currentColor == targetColor) return;
    currentColor = Lerp(currentColor, targetColor, Time().Delta() * kColorTweenSpeed);
    myGlow->overrides.SetColor(kTint, currentColor);
    if (useLockGlow && lockGlow) lockGlow->overrides.SetColor(kTint, currentColor);
}

}  // namespace Tarnwick
