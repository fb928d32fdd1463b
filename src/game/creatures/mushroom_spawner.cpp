/*
 * Seeds mushrooms at random intervals for as long as the level has an elevator to keep away from.
 * KeepSeeding notes the elevator's position and then calls SpawnMushroom after each delay. That
 * draws tiles until one passes IsAcceptableSpawnCoord, and leaves the last word on number and
 * spacing to MushroomManager.
 */
#include "game/creatures/mushroom_spawner.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/core/loader.h"
#include "game/creatures/mushroom_creature.h"
#include "game/creatures/mushroom_manager.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {
namespace {

constexpr float kProbeHeight = 0.5f;
const Vec3 kProbeHalfSize{0.25f};

}  // namespace

void MushroomSpawner::Describe(Description<MushroomSpawner>& self) {
    self.Field("minDistanceFromStart", &MushroomSpawner::minDistanceFromStart);
    self.Field("spawnDelayMin", &MushroomSpawner::spawnDelayMin);
    self.Field("spawnDelayMax", &MushroomSpawner::spawnDelayMax);
    self.Field("dontSpawnOverlappingThese", &MushroomSpawner::dontSpawnOverlappingThese);
    self.Field("announce", &MushroomSpawner::announce);
    self.Field("maxTries", &MushroomSpawner::maxTries);
}

Sequence MushroomSpawner::KeepSeeding() {
    co_await FrameEnd();
    co_await FrameEnd();
    const Ref<Loader> loader = Loader::Instance();
    if (!loader || !loader->GetElevator()) co_return;
    levelStartPosition = loader->GetElevatorPosition();
    // A delay bound of zero or less turns seeding off, and also keeps the loop from running
    // without a pause.
    while (spawnDelayMin > 0 && spawnDelayMax > 0) {
        co_await Seconds(Random().Range(spawnDelayMin, spawnDelayMax));
        SpawnMushroom();
    }
}

Ref<MushroomCreature> MushroomSpawner::SpawnMushroom() const {
    const Ref<MushroomManager> manager = MushroomManager::Instance();
    const Vec3 cell = FindSpawnPosition();
    // Zero stands for no place found, so a ground tile at 0, 0 is passed over as well.
    if (!manager || cell == Vec3(0)) return {};

    const Vec2 scatter = Random().InsideCircle();
    // The scatter comes after the tile was approved, so the manager checks the plot of the final
    // spot, but the tile is not checked again.
    const Ref<MushroomCreature> mushroom = manager->SpawnMushroom(cell + Vec3(scatter.x, 0, scatter.y));
    if (mushroom && announce) {
        Log::Info("Spawned a {}  {}/{}", mushroom->Name(), manager->activeMushrooms.size(), manager->maxMushrooms);
    }
    return mushroom;
}

Vec3 MushroomSpawner::FindSpawnPosition() const {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    LevelGrid::Tiles tiles = grid->breakableTiles;
    tiles.insert(tiles.end(), grid->walkableTiles.begin(), grid->walkableTiles.end());
    for (int attempt = 0; attempt < maxTries; ++attempt) {
        const Ref<TileBasic> tile = Random().Pick(tiles);
        if (!tile || !IsAcceptableSpawnCoord(Vec2(tile->x, tile->y))) continue;
        // On a breakable tile whose collider tops out at y 1, the mushroom stands at 1. A tile of
        // another kind than Ground must therefore have a collider.
        const float height = tile->Kind() == TileName::Ground ? 0 : tile->Get<Collider>()->WorldBounds().max.y;
        return Vec3(tile->x, height, tile->y);
    }
    return Vec3(0);
}

bool MushroomSpawner::IsAcceptableSpawnCoord(Vec2 tileCoord) const {
    const Vec3 cell{Round(tileCoord.x), 0, Round(tileCoord.y)};
    // With a minimum of 5 and the elevator at the origin, cell 3, 4 is exactly 5 away and passes,
    // while 3, 3 is about 4.2 away and fails.
    if (Distance(cell, levelStartPosition) < minDistanceFromStart) return false;
    const Vec3 probe = WithY(cell, kProbeHeight);
    // Unrotated, the box spans heights 0.25 to 0.75, so it finds what stands on the cell and
    // clears a floor at 0.
    if (!Physics().OverlapBox(probe, kProbeHalfSize, Object().Rotation(), dontSpawnOverlappingThese).empty()) {
        return false;
    }
    const Ref<TileBasic> tile = LevelGrid::Instance()->GetTileAt(Vec2(cell.x, cell.z));
    return tile && tile->myTileSet && (tile->myTileSet->breakable || tile->Kind() == TileName::Ground);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MushroomSpawner>;
