/*
 * Keeps two lists from trigger contacts: the players aboard and the cargo. Contacts also set each
 * cargo's `inElevator`, the mark by which the elevator later saves or tips things out.
 * `RefreshElevatorItems` rebuilds the cargo list from a physics query instead, and the riders are
 * counted anew each frame.
 */
#include "game/items/elevator_platform.h"

#include "engine/physics/physics.h"
#include "game/core/save_with_level.h"
#include "game/players/player_manager.h"
#include "game/players/player_of.h"

namespace Tarnwick {

void ElevatorPlatform::Describe(Description<ElevatorPlatform>& self) {
    self.Field("saveLayers", &ElevatorPlatform::saveLayers);
}

void ElevatorPlatform::OnStart() {
    // A player removed while aboard must leave the list too: with two listed and one active, the
    // counts would differ and `allAboard` would stay false.
    if (const auto manager = PlayerManager::Instance())
        manager->OnPlayerRemoved.Subscribe(this, &ElevatorPlatform::OnPlayerRemoved);
}

void ElevatorPlatform::CountRiders() {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    // Only the sizes are compared, so `players` must hold nobody twice.
    allAboard = manager && manager->activePlayers.size() == players.size();
}

/// The thing that the collider belongs to; none for scenery and for what rides as part of the elevator.
Ref<SceneObject> ElevatorPlatform::SubjectOf(const Collider& collider) const {
    if (IsPartOfElevator(collider) || !collider.AttachedBody()) return {};
    // A collider without a body of its own stands for its direct parent, one level up and no
    // further.
    return collider.Get<Rigidbody>() ? &collider.Object() : collider.Object().Parent();
}

void ElevatorPlatform::OnTriggerEnter(Collider& other) {
    const Ref<SceneObject> subject = SubjectOf(other);
    if (!subject) return;
    // This runs again on every stay, so `EnterElevator` is called only when the player is new to
    // the list.
    if (const auto player = PlayerOf(other); player && AddUnique(players, player)) {
        player->EnterElevator();
        CountRiders();
    }
    if (const auto cargo = subject->Get<SaveWithLevel>()) TakeAboard(*cargo);
}

void ElevatorPlatform::OnTriggerExit(Collider& other) {
    const Ref<SceneObject> subject = SubjectOf(other);
    if (!subject) return;
    if (const auto player = PlayerOf(other); EraseFirst(players, player)) {
        player->ExitElevator();
        CountRiders();
    }
    if (const auto cargo = subject->Get<SaveWithLevel>()) {
        cargo->inElevator = false;
        EraseFirst(elevatorItems, subject);
    }
}

void ElevatorPlatform::TakeAboard(SaveWithLevel& cargo) {
    cargo.inElevator = true;
    AddUnique(elevatorItems, Ref<SceneObject>(&cargo.Object()));
}

void ElevatorPlatform::RefreshElevatorItems() {
    elevatorItems.clear();
    const Bounds space = Get<Collider>()->WorldBounds();
    const QueryFilter solids{saveLayers, Triggers::Ignore};
    for (const auto& found : Physics().OverlapBox(space.Center(), space.Size() * 0.25f, Object().Rotation(), solids)) {
        if (IsPartOfElevator(*found)) continue;
        Ref<SaveWithLevel> cargo = found->Get<SaveWithLevel>();
        // A part may lack the component while its root has it. Several parts of one root still
        // make one entry.
        if (!cargo) cargo = found->Object().Root()->Get<SaveWithLevel>();
        if (cargo) TakeAboard(*cargo);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ElevatorPlatform>;
