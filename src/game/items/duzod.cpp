#include "game/items/duzod.h"

#include "engine/physics/collider.h"
#include "game/items/elevator.h"

namespace Tarnwick {

void Duzod::OnStart() {
    if (const auto found = FindFirst<Elevator>()) elevator = &found->Object();
}

void Duzod::OnTriggerEnter(Collider& other) {
    if (hasBeenInElevator || other.Object().Root() != elevator) return;
    hasBeenInElevator = true;
    Log::Info("DUZOD!");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Duzod>;
