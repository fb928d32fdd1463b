/*
 * Lists the players inside a trigger and switches the camera's focus as the list changes. A newly
 * listed player switches it on; one walking out switches it off even if others remain, whereas one
 * removed from the game does so only if that empties the list.
 */
#include "game/camera/focus_region.h"

#include "game/players/player_manager.h"
#include "game/players/player_of.h"

namespace Tarnwick {

void FocusRegion::OnStart() {
    if (const auto players = PlayerManager::Instance())
        players->OnPlayerRemoved.Subscribe(this, &FocusRegion::OnPlayerRemoved);
}

void FocusRegion::OnTriggerEnter(Collider& other) {
    if (const auto player = PlayerOf(other); player && AddUnique(myPlayers, player)) OnPlayerEnter();
}

void FocusRegion::OnTriggerStay(Collider& other) {
    // Picks up a player who is inside but was not listed on entry.
    if (!isActivated) OnTriggerEnter(other);
}

void FocusRegion::OnTriggerExit(Collider& other) {
    if (EraseFirst(myPlayers, PlayerOf(other))) OnPlayerExit();
}

void FocusRegion::OnPlayerRemoved(Ref<PlayerBehaviour> player) {
    if (EraseFirst(myPlayers, player) && myPlayers.empty()) OnPlayerExit();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FocusRegion>;
