/*
 * Turns the grid's news of destroyed tiles into scene events. OnStart subscribes and resolves the
 * watched cells to tiles; each destruction then runs its own WaitASec, which raises the events two
 * frame ends later.
 */
#include "game/items/tile_watcher.h"

#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {

void TileWatcher::Describe(Description<TileWatcher>& self) {
    self.Field("onTileDestroyed", &TileWatcher::onTileDestroyed);
    self.Field("onWatchedTileDestroyed", &TileWatcher::onWatchedTileDestroyed);
    self.Field("onAllBreakblesCleared", &TileWatcher::onAllBreakblesCleared);
    self.Field("watchTheseTiles", &TileWatcher::watchTheseTiles);
    self.Field("watchTheseCells", &TileWatcher::watchTheseCells);
}

void TileWatcher::OnStart() {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    if (!grid) return;
    Listen(grid->OnTileDestroyed, &TileWatcher::Instance_OnTileDestroyed);
    for (const Vec2& cell : watchTheseCells) {
        // Cells without a tile are skipped, and a tile that comes to a cell later is not watched.
        if (const Ref<TileBasic> tile = grid->GetTileAt(cell)) watchTheseTiles.push_back(tile);
    }
}

Sequence TileWatcher::WaitASec(Ref<TileBasic> tile) {
    co_await FrameEnd();
    co_await FrameEnd();
    onTileDestroyed.Raise();
    // One tile can raise all three events, if it is watched and no breakable tiles remain.
    if (LevelGrid::Instance()->breakableTiles.empty()) onAllBreakblesCleared.Raise();
    if (Contains(watchTheseTiles, tile)) onWatchedTileDestroyed.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TileWatcher>;
