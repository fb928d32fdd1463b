#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A shopkeeper who waits in a level until a player's touch rescues them, which opens their stall in the lab.
class HiddenPerson : public Component, public ContactListener {
public:
    SceneEvent onStartEvent;  ///< At the rescue, when this object has been hidden already.
    HiddenPeople myCharacter = HiddenPeople::LampPerson;

    static void Describe(Description<HiddenPerson>& self);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tarnwick
