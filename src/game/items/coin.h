#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Animator;
class MeshRenderer;
}  // namespace Engine

namespace Tarnwick {

/// One coin of a pile. A dropped one hops and spins at a pace of its own; one that a level starts with lies still.
class Coin : public Component {
public:
    Ref<Animator> myAnimator;
    Ref<MeshRenderer> meshRenderer;

    static void Describe(Description<Coin>& self);

private:
    void OnStart() override;
};

}  // namespace Tarnwick
