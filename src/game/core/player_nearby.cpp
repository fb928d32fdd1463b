/*
 * Keeps the list of players inside a trigger and tells listeners when one comes or goes. Colliders
 * are traced to the player at their root, so several of them can stand for one player.
 */
#include "game/core/player_nearby.h"

#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

/// Unlike `PlayerOf`, this counts the feeler in front of a player and what they carry.
Ref<PlayerBehaviour> OwnerOfCollider(const Collider& collider) {
    return collider.Object().Root()->Get<PlayerBehaviour>();
}

}  // namespace

void PlayerNearby::Describe(Description<PlayerNearby>& self) {
    self.Field("onPlayerEnter", &PlayerNearby::onPlayerEnter);
    self.Field("onPlayerExit", &PlayerNearby::onPlayerExit);
}

void PlayerNearby::OnEnable() {
    // A player who is removed while inside leaves by the same path as one who walks out, so both
    // exit events are raised.
    if (const auto players = PlayerManager::Instance()) Listen(players->OnPlayerRemoved, &PlayerNearby::Leave);
}

void PlayerNearby::CheckPlayers() {
    EraseDead(nearbyPlayers);
    playerIsNearby = !nearbyPlayers.empty();
}

void PlayerNearby::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBehaviour> player = OwnerOfCollider(other);
    if (!player || !AddUnique(nearbyPlayers, player)) return;
    // The list and the flag are brought up to date before the events, so that listeners read the
    // new state.
    CheckPlayers();
    onPlayerEnter.Raise();
    OnPlayerEntered.Raise(player);
}

void PlayerNearby::OnTriggerExit(Collider& other) {
    Leave(OwnerOfCollider(other));
}

void PlayerNearby::Leave(Ref<PlayerBehaviour> player) {
    const bool wasInside = EraseFirst(nearbyPlayers, player);
    CheckPlayers();
    // Further colliders of a player who has already left end here, so the exit is announced once.
    if (!wasInside) return;
    onPlayerExit.Raise();
    OnPlayerExited.Raise(player);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerNearby>;
