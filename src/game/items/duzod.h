#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A stone fellow who would like to ride the elevator, and notices the first time that he is brought to it.
class Duzod : public Component, public ContactListener {
private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<SceneObject> elevator;
    bool hasBeenInElevator = false;
};

}  // namespace Tarnwick
