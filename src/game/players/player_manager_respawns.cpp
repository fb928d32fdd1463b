// Where players appear, and how they come back after a mishap.

#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/camera/follow_camera.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/items/money_drop.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/players/spawn_point.h"
#include "game/ui/offscreen_indicator.h"

namespace Tarnwick {
namespace {

/// Its tutorial must not be skipped by appearing further in.
constexpr std::string_view kFirstLevel = "01DigSite";
/// The room that a player needs is a unit cube that just clears the floor.
constexpr float kRoomCentreHeight = 0.51f;
constexpr float kSpawnHeight = 0.1f;
const Vec3 kOutOfSight{0, -100, 0};

constexpr float kTeamRespawnDelay = 1;
// IMenuRespawnPlayer waits this long twice, before and after vanishing, which makes one second in
// all.
constexpr float kVanishTime = 0.5f;
constexpr float kPenaltyDropDelay = 0.01f;
constexpr float kPenaltyScatter = 0.3f;

void ShowIndicatorOf(Ref<PlayerBehaviour> player) {
    if (const auto indicator = OffscreenIndicator::Of(player)) indicator->UnHide();
}

void Vanish(Ref<PlayerBehaviour> player) {
    // Hides the player but leaves the body where it is, so the effect on the next line still shows
    // at the old place.
    player->SetVisible(false);
    player->PlaySpawnFX();
}

void Reappear(Ref<PlayerBehaviour> player) {
    player->SetVisible(true);
    ShowIndicatorOf(player);
}

}  // namespace

// Prefers the player's own point, then whichever one the scene has, and falls back to the origin.
Vec3 PlayerManager::GetSpawnPoint(int playerID) const {
    Ref<SpawnPoint> point = SpawnPoint::Of(playerID);
    if (!point) point = FindFirst<SpawnPoint>();
    return point ? point->Position() : Vec3();
}

Vec3 PlayerManager::FindSpawnZone(Vec2 spawnAround, int playerId) const {
    return Scenes().Active()->Name() == kFirstLevel ? GetSpawnPoint(playerId) : FreeCellNear(spawnAround, playerId);
}

Vec3 PlayerManager::FreeCellNear(Vec2 spawnAround, int playerId) const {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    if (!grid) return GetSpawnPoint(playerId);

    std::vector<Vec2> cells;
    for (const Ref<TileBasic>& tile : grid->GetWalkableTiles()) {
        if (tile) cells.emplace_back(tile->x, tile->y);
    }
    // The sort is stable, so cells at the same distance stay in the grid's order. The first one
    // with room is taken.
    std::ranges::stable_sort(cells, {}, [&](Vec2 cell) { return Distance(cell, spawnAround); });
    for (const Vec2& cell : cells) {
        const Vec3 room{cell.x, kRoomCentreHeight, cell.y};
        // The box takes half sizes: 0.5 around a centre at 0.51 reaches from 0.01 to 1.01, so the
        // floor itself does not count as an obstacle. The player is then set down at 0.1.
        if (Physics().OverlapBox(room, Vec3(0.5f), {}, respawnCheckLayer).empty()) return WithY(room, kSpawnHeight);
    }
    // Used when every cell is blocked; the spawn point is not tested for room.
    return GetSpawnPoint(playerId);
}

Vec3 PlayerManager::FindSpawnZoneAround(Vec3 position, int playerID) const {
    // Snapping to the grid first measures distances from a cell instead of from somewhere between
    // cells.
    if (const auto grid = LevelGrid::Instance()) position = grid->RoundToLevelGrid(position);
    return FindSpawnZone({position.x, position.z}, playerID);
}

Vec3 PlayerManager::PlaceByTeamMate(int playerID) const {
    for (const Ref<PlayerBehaviour>& mate : LivingPlayers()) {
        // A mate who is respawning may be waiting out of sight below the level, so its position is
        // no use.
        if (mate->playerID != playerID && !mate->respawning) return FindSpawnZoneAround(mate->Position(), playerID);
    }
    return GetSpawnPoint(playerID);
}

void PlayerManager::CashPenalty(Ref<PlayerBehaviour> player, bool spawnCash) {
    // Nobody pays more than there is: a cost of 100 with 30 in cash takes 30, and a negative
    // balance takes 0. LoseMoney is called even for 0, so its event is raised then too.
    const int amount = std::max(0, std::min(playerParameters->deathCost, globalSave.cash));
    LoseMoney(amount);
    if (const auto dropper = FindFirst<MoneyDrop>(); dropper && spawnCash) {
        // Drops exactly what was taken, at floor height.
        dropper->DropMoney(amount, WithY(player->Position(), 0), kPenaltyDropDelay, kPenaltyScatter);
    }
}

void PlayerManager::HandlePlayerDeath(Ref<PlayerBehaviour> player) {
    // A lone player stays in place and in the camera's view while everything is frozen; the others
    // need not stop when one of several is knocked out.
    if (activePlayers.size() == 1) return MenuRespawnPlayer(player);
    // Must come before the move below, or the camera would be drawn after the body. Respawn joins
    // the camera again.
    if (const auto camera = FollowCamera::Instance()) camera->RemoveTarget(player);
    player->Object().SetPosition(kOutOfSight);
    Run(RespawnPlayer(player, kTeamRespawnDelay));
}

void PlayerManager::MenuRespawnPlayer(Ref<PlayerBehaviour> player) {
    Run(WithEverybodyFrozen(IMenuRespawnPlayer(player)));
}

void PlayerManager::RespawnNearby(Ref<PlayerBehaviour> player) {
    Run(WithEverybodyFrozen(IRespawnNearby(player)));
}

// The waits inside may end early when the player leaves, but control still returns here and the
// controls are given back. Both calls name the same freezer, as unfreezing requires.
Sequence PlayerManager::WithEverybodyFrozen(Sequence respawn) {
    SetPlayerControlsActive(false, &Object());
    co_await respawn;
    SetPlayerControlsActive(true, &Object());
}

// A player may leave the game during any of the waits below.

Sequence PlayerManager::RespawnPlayer(Ref<PlayerBehaviour> player, float respawnDelay) {
    co_await Seconds(respawnDelay);
    if (!Contains(activePlayers, player)) co_return;
    // Looked up after the wait, since the team has moved on meanwhile, and before Respawn, which
    // shows its effects at the new place.
    player->Object().SetPosition(PlaceByTeamMate(player->playerID));
    player->Respawn();
    ShowIndicatorOf(player);
    player->allowRotation = true;
}

Sequence PlayerManager::IMenuRespawnPlayer(Ref<PlayerBehaviour> player) {
    // Asked now, because a change of level would reset the two switches.
    const bool knockedOut = !player->allowMovement || !player->allowRotation;
    co_await Seconds(kVanishTime);
    if (!Contains(activePlayers, player)) co_return;
    Vanish(player);

    co_await Seconds(kVanishTime);
    if (!Contains(activePlayers, player)) co_return;
    player->Object().SetPosition(FindSpawnZoneAround(player->Position(), player->playerID));
    // Respawn would ignore a player who is not marked as respawning, so one who is still up gets
    // just the effect.
    knockedOut ? player->Respawn() : player->PlaySpawnFX();
    Reappear(player);
}

Sequence PlayerManager::IRespawnNearby(Ref<PlayerBehaviour> player) {
    Vanish(player);
    // Taken before the player is moved. It is the player nearest to the camera, so it may be the
    // very one who is being brought back.
    const Vec3 anchor = GetClosestPlayerTo(FollowCamera::Instance()->Position())->Position();
    // Beside the team in the first level too: its camp may be off the screen, and would send the player back again.
    player->Object().SetPosition(FreeCellNear({anchor.x, anchor.z}, player->playerID));
    // Nobody was knocked out here, so the mark has to be set by hand; without it Respawn would
    // return at once.
    player->respawning = true;

    co_await Seconds(kVanishTime);
    if (!Contains(activePlayers, player)) co_return;
    player->Respawn();
    Reappear(player);
}

}  // namespace Tarnwick
