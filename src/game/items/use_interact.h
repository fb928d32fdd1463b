#pragma once

#include "engine/animation/animator.h"
#include "game/core/interactions.h"

namespace Tarnwick {

/// A lever or the like. Without a collider it answers a use that finds nothing else, if that is near enough.
class UseInteract : public Component, public ICanUse {
public:
    bool isEnabled = true;
    SceneEvent onUse;
    float useRadius = 0.5f;
    bool useOnce = false;
    AnimatorRef animator;
    std::string useTriggerName = "use";
    std::string cantUseTriggerName = "cantUse";

    static void Describe(Description<UseInteract>& self);

    bool OnUse(Ref<PlayerBehaviour> who) override;

private:
    void OnStart() override;
};

}  // namespace Tarnwick
