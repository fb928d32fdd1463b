/*
 * Reports, once for this object, the first contact with a collider whose root is the elevator
 * found at start; contact made while there is no tracker does not use up that chance.
 */
#include "game/items/duzod.h"

#include "engine/physics/collider.h"
#include "game/items/elevator.h"
#include "game/progression/cheevo_tracker.h"

namespace Tarnwick {

void Duzod::OnStart() {
    if (const auto found = FindFirst<Elevator>()) elevator = &found->Object();
}

void Duzod::OnTriggerEnter(Collider& other) {
    const Ref<CheevoTracker> tracker = CheevoTracker::Instance();
    if (!tracker || hasBeenInElevator || other.Object().Root() != elevator) return;
    hasBeenInElevator = true;
    Log::Info("DUZOD!");
    tracker->PutDuzodInElevator();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Duzod>;
