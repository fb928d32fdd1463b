#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Tells of what enters the trigger on its object.
class TriggerColliderReporter : public Component, public ContactListener {
public:
    Event<Ref<Collider>> OnBump;
    std::vector<Ref<Collider>> ignoreThese;

    static void Describe(Description<TriggerColliderReporter>& self);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tarnwick
