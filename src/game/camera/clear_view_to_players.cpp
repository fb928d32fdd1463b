/*
 * Each frame a ray runs from the camera to every active player's chest, and if the first thing it
 * meets within rayMask carries a ClearViewObject, that prop is told. Nothing is kept between
 * frames, so a prop is told anew for as long as it is in the way.
 */
#include "game/camera/clear_view_to_players.h"

#include "engine/physics/physics.h"
#include "game/camera/clear_view_object.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kChestHeight = 0.5f;

}  // namespace

void ClearViewToPlayers::Describe(Description<ClearViewToPlayers>& self) {
    self.Field("rayMask", &ClearViewToPlayers::rayMask);
}

void ClearViewToPlayers::OnFrame() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    for (const Ref<PlayerBehaviour>& player : players->activePlayers) {
        if (!player) continue;
        const Vec3 sight = player->Position() + kUp * kChestHeight - Position();
        // The ray ends at the chest, so a prop beyond the player is not told.
        const auto hit = Physics().Raycast(Position(), sight, Length(sight), rayMask);
        if (const auto prop = hit ? hit->collider->Get<ClearViewObject>() : nullptr) prop->PlayerBehind();
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ClearViewToPlayers>;
