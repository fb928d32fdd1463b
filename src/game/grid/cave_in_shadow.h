#pragma once

#include "game/core/prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tarnwick {

/// The shadow that grows and darkens where something is about to land.
class CaveInShadow : public Component {
public:
    Ref<SpriteRenderer> spriteRenderer;
    float minSize = 0.1f;

    static void Describe(Description<CaveInShadow>& self);
    static Vec3 VectorTween(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, t); }

    /// It closes in on its full size over that many frames, most of the way in the first tenth of them, and is
    /// destroyed as many seconds later.
    void StartShadow(float duration) { Run(Grow(duration)); }

private:
    void OnCreate() override;

    Sequence Grow(float duration);
};

}  // namespace Tarnwick
