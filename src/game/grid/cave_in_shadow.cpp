/*
 * Hides a shadow sprite until StartShadow runs Grow, which fades it in and scales it up frame by
 * frame.
 */
#include "game/grid/cave_in_shadow.h"

#include "engine/effects/sprite_renderer.h"

namespace Tarnwick {

void CaveInShadow::Describe(Description<CaveInShadow>& self) {
    self.Field("spriteRenderer", &CaveInShadow::spriteRenderer);
    self.Field("minSize", &CaveInShadow::minSize);
    self.Operation("StartShadow", &CaveInShadow::StartShadow);
}

void CaveInShadow::OnCreate() {
    spriteRenderer->SetEnabled(false);
}

Sequence CaveInShadow::Grow(float duration) {
    SceneObject& sprite = spriteRenderer->Object();
    spriteRenderer->SetEnabled(true);
    spriteRenderer->color = kClear;
    sprite.SetLocalScale(Vec3(minSize));
    for (float frame = 0; frame < duration; ++frame) {
        // Each frame closes a share of what is left, not of the whole way: over 10 frames the
        // scale goes 0.1, 0.19, 0.352 and so on. A duration of 0 skips the loop and its division.
        spriteRenderer->color = Lerp(spriteRenderer->color, kBlack, frame / duration);
        sprite.SetLocalScale(VectorTween(sprite.LocalScale(), Vec3(1), frame / duration));
        co_await NextFrame();
    }
    Object().Destroy(duration);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CaveInShadow>;
