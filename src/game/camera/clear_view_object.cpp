/*
 * Fades an object while a player is behind it and restores it afterwards. `PlayerBehind` has to be
 * called anew for each frame in which the view should stay clear; a frame without it lets
 * `OnFrame` ease back, at half the speed. The object's own materials are set aside for that time.
 */
#include "game/camera/clear_view_object.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"

namespace Tarnwick {
namespace {

constexpr const char* kSeeThroughShader = "HeightFade";
constexpr float kUnnoticedFade = 0.05f;

}  // namespace

void ClearViewObject::Describe(Description<ClearViewObject>& self) {
    self.Field("lerpSpeed", &ClearViewObject::lerpSpeed);
    self.Field("maxHeightPosition", &ClearViewObject::maxHeightPosition);
    self.Field("maxFadeValue", &ClearViewObject::maxFadeValue);
    self.Field("heightBlur", &ClearViewObject::heightBlur);
}

void ClearViewObject::OnCreate() {
    Object().SetLayer("ClearViewProps");
    meshRenderer = Get<MeshRenderer>();
}

void ClearViewObject::PlayerBehind() {
    if (!transparentShader) TurnSeeThrough();
    EaseTowards(maxHeightPosition, maxFadeValue, lerpSpeed);
    updatedThisFrame = true;
}

void ClearViewObject::OnFrame() {
    // Reads and clears the mark in one go, so a single call holds the fade for one pass only.
    if (std::exchange(updatedThisFrame, false) || !transparentShader) return;
    // Easing by a share of the remaining way never quite reaches 0, so a fade below 0.05 counts as
    // done.
    if (currentFade < kUnnoticedFade) return TurnOpaque();
    EaseTowards(kUncutHeight, 0, lerpSpeed / 2);
}

void ClearViewObject::TurnSeeThrough() {
    transparentShader = true;
    // Saved before the loop below changes the renderer's materials, or there would be nothing to
    // go back to.
    opaqueMaterials = meshRenderer->materials;
    // At least one, for a mesh that lists no default materials.
    const size_t submeshes = std::max<size_t>(1, meshRenderer->GetMesh()->DefaultMaterials().size());
    for (size_t submesh = 0; submesh < submeshes; ++submesh)
        meshRenderer->OwnMaterial(submesh).shader = kSeeThroughShader;
    meshRenderer->overrides.SetFloat("_HeightBlur", heightBlur);
}

// With its shared materials back it is drawn together with its like again.
void ClearViewObject::TurnOpaque() {
    transparentShader = false;
    currentFade = 0;
    meshRenderer->materials = std::exchange(opaqueMaterials, {});
    // Has to name every override set in `TurnSeeThrough` and `EaseTowards`.
    for (const char* name : {"_HeightBlur", "_HeightPosition", "_UseFade"}) meshRenderer->overrides.Remove(name);
}

void ClearViewObject::EaseTowards(float height, float fade, float speed) {
    // With a speed of 4 and a frame of 0.02 s, each step covers 8% of what is left.
    currentHeight = Lerp(currentHeight, height, Time().Delta() * speed);
    currentFade = Lerp(currentFade, fade, Time().Delta() * speed);
    meshRenderer->overrides.SetFloat("_HeightPosition", currentHeight);
    meshRenderer->overrides.SetFloat("_UseFade", currentFade);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ClearViewObject>;
