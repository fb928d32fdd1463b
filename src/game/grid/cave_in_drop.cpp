/*
 * Times one falling tile from its warning dust to its landing. OnEnable starts Begin, which waits
 * out the dust and then shows the animated object. The event of tileDropAnimation calls
 * OnTileDropped, which either gives up or clears the cell and places the new tile. Both endings,
 * and StopDrop, go through CaveInManager::DestroyCaveInDrop, which takes the drop off the
 * manager's list.
 */
#include "game/grid/cave_in_drop.h"

#include "engine/effects/particle_system.h"
#include "engine/physics/physics.h"
#include "game/camera/player_camera.h"
#include "game/core/key_frame_relays.h"
#include "game/grid/cave_in_manager.h"
#include "game/grid/cave_in_parameters.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {
namespace {

/// A little short of the cell's edge, to spare what only leans on it.
constexpr float kCrushReach = 0.45f;

}  // namespace

void CaveInDrop::Describe(Description<CaveInDrop>& self) {
    self.Field("caveInParameters", &CaveInDrop::caveInParameters);
    self.Field("myAnimation", &CaveInDrop::myAnimation);
    self.Field("tileDropAnimation", &CaveInDrop::tileDropAnimation);
    self.Field("placeTileBasic", &CaveInDrop::placeTileBasic);
    self.Field("preDropFX", &CaveInDrop::preDropFX);
    self.Field("postDropFX", &CaveInDrop::postDropFX);
    self.Field("smashTheseLayers", &CaveInDrop::smashTheseLayers);
    self.Field("onLanded", &CaveInDrop::onLanded);
}

void CaveInDrop::OnEnable() {
    Listen(tileDropAnimation->OnEventFired, &CaveInDrop::OnTileDropped);
    // Enabling the drop again cancels a wait that is still running, so two of them don't overlap.
    StopSequences();
    Run(Begin());
    if (!caveInParameters && CaveInManager::Instance()) caveInParameters = CaveInManager::Instance()->caveInParameters;
}

Sequence CaveInDrop::Begin() {
    myAnimation->Object().SetActive(false);
    preDropFX->Play();
    co_await Seconds(preDropFX->duration);
    myAnimation->Object().SetActive(true);
}

Vec2 CaveInDrop::Cell() const {
    return LevelGrid::Instance()->PositionToGridCoord(Position());
}

void CaveInDrop::OnTileDropped() {
    if (stopped) return;
    const Ref<CaveInManager> manager = CaveInManager::Instance();
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    const Vec2 cell = Cell();
    if (manager->BlockedByGiantFossil(Position())) return StopDrop();
    // DropTile made similar tests, but a support or another tile may have come to the cell during
    // the fall.
    if (manager->ProtectedBySupport(cell) || !CanLandOn(grid->GetTileAt(cell))) {
        return manager->DestroyCaveInDrop(this, 0);
    }

    manager->PlayCaveInHitSound(Position());
    // Must come before PlaceTileAt, since it destroys the tile at this cell and would take the new
    // one.
    CauseDamageAtCoord(cell);
    grid->PlaceTileAt(placeTileBasic, cell.x, cell.y, false);
    if (const auto camera = PlayerCamera::Instance())
        camera->ShakeCamera(Position(), caveInParameters->shakeCaveInImpact);
    postDropFX->Play();
    onLanded.Raise();
    manager->DestroyCaveInDrop(this, postDropFX->duration);
}

bool CaveInDrop::CanLandOn(Ref<TileBasic> tile) const {
    if (!tile) return true;
    if (tile->Kind() == TileName::Pit || tile->Kind() == TileName::Wall) return false;
    // Strictly less: a drop of durability 3 replaces a 2 but not another 3.
    return tile->myTileSet->durability < placeTileBasic->myTileSet->durability;
}

void CaveInDrop::CauseDamageAtCoord(Vec2 cell) const {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    grid->DestroyTileAt(RoundToInt(cell.x), RoundToInt(cell.y));
    const Vec3 middle = grid->GridCoordToWorldPosition(cell);
    for (const Ref<Collider>& hit :
         Physics().OverlapBox(middle, Vec3(kCrushReach), {}, {smashTheseLayers, Triggers::Ignore})) {
        // Crushing one object may have destroyed another that the same search found.
        if (!hit) continue;
        // ICanCrush is sought up through the parents and wins; ICanDamage is tried only when there
        // is none, and on the hit itself.
        if (const auto crushable = hit->Object().GetInParents<ICanCrush>()) {
            crushable->OnCrush();
        } else if (const auto breakable = hit->Get<ICanDamage>()) {
            breakable->OnBreak();
        }
    }
}

void CaveInDrop::StopDrop() {
    // Makes OnTileDropped ignore a landing event that still arrives.
    stopped = true;
    StopSequences();
    preDropFX->Stop();
    if (myAnimation->Object().IsActive()) myAnimation.Play("DS Dirt Stop");
    CaveInManager::Instance()->DestroyCaveInDrop(this, 0);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CaveInDrop>;
