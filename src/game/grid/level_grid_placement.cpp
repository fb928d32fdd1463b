/*
 * Changes single cells and keeps the cell table, the walkable and breakable lists and the
 * neighbours' edges in step. Placing runs through the overload with alwaysDestroy, which swaps the
 * tile if needed and may then dirty fossil pieces nearby. DestroyTile announces the loss and puts
 * floor in the tile's place, while DestroyTileAt with two ints just empties the cell.
 */
#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/loader.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {
namespace {

const Quat kOnItsBack = FromEuler(90, 0, 0);
constexpr float kPitSwapInterval = 0.05f;

bool RaisesDirt(TileName kind) {
    return kind != TileName::Pit && kind != TileName::Custom1 && kind != TileName::Bridge;
}

}  // namespace

Ref<TileBasic> LevelGrid::PlaceTileAt(Ref<TileBasic> tile, float x, float y, bool alwaysDestroy) {
    if (!tile) return {};
    // Listeners hear of it before the place is rounded or checked, so they can be given fractions
    // or a cell outside the grid.
    OnTilePlaced.Raise(tile, x, y, alwaysDestroy);
    const Int2 cell{RoundToInt(x), RoundToInt(y)};
    if (!TileInRange(cell.x, cell.y)) return {};

    Ref<TileBasic> placed = GetTileAt(cell.x, cell.y);
    if (!placed || placed->myTileSet != tile->myTileSet || alwaysDestroy) {
        DestroyTileAt(cell.x, cell.y);
        placed = CreateTile(tile, cell.x, cell.y);
        placed->RefreshEdges();
        placed->RefreshNeighbors();
    }
    // This part also runs when the old tile was kept, but raises no dirt while a level loads.
    const Ref<Loader> loader = Loader::Instance();
    if (!(loader && loader->loading) && RaisesDirt(placed->Kind())) DirtSplash(dirtSplashSize, *placed);
    return placed;
}

Ref<TileBasic> LevelGrid::PlaceTileAt(TileName tileName, float x, float y) {
    return PlaceTileAt(NameToTile(tileName), x, y, false);
}

Ref<TileBasic> LevelGrid::PlaceTileAt(const Asset<TileSet>& tileSet, float x, float y) {
    return PlaceTileAt(TileSetToTileBasic(tileSet), x, y, false);
}

void LevelGrid::PlaceTileAt(Ref<TileBasic> tile, float x, float y, float timeDelay) {
    Run(After(timeDelay, [this, tile, x, y] { PlaceTileAt(tile, x, y, false); }));
}

// The cell must lie within rows and columns: ResizeGrid need not grow the table beyond them, and
// the last line writes to it without a check.
Ref<TileBasic> LevelGrid::CreateTile(Ref<TileBasic> tile, int x, int y) {
    const Vec3 position = levelGridContents->ToWorld(Vec3(x, tile->z, y));
    const Ref<TileBasic> made =
        Instantiate(tile, {position, levelGridContents->Rotation() * kOnItsBack, levelGridContents});
    made->Object().name = fmt::format("{}: {}, {}", tile->Name(), x, y);
    made->x = x;
    made->y = y;
    // Once the merged ground exists it shows the floor, so the tile's own quad stays off.
    if (made->floorMesh) made->floorMesh->Object().SetActive(!mergedGround);
    AddTileToCache(made);
    if (!HasIndex(row, y) || !HasIndex(row[y], x)) ResizeGrid();
    return row[y][x] = made;
}

void LevelGrid::DestroyTileAt(int x, int y) {
    const Ref<TileBasic> tile = GetTileAt(x, y);
    if (!tile) return;
    ClearTileFromCache(tile);
    // While it stands there without a set, its neighbours turn an edge towards it.
    tile->myTileSet = nullptr;
    tile->RefreshNeighbors();
    row[y][x] = nullptr;
    // Its collider must not outlast it: a drop may already lie in the cell.
    tile->Object().SetActive(false);
    tile->Object().Destroy();
}

void LevelGrid::DestroyTile(Ref<TileBasic> tile) {
    // Raised first, so that listeners still find the tile in its cell and with its set.
    OnTileDestroyed.Raise(tile);
    ClearTileFromCache(tile);
    PlaceTileAt(floorTile, static_cast<float>(tile->x), static_cast<float>(tile->y), false);
}

void LevelGrid::DestroyTileAt(Vec3 position) {
    if (const Ref<TileBasic> tile = GetTileAt(position)) DestroyTile(tile);
}

void LevelGrid::AddTileToCache(Ref<TileBasic> tile) {
    if (!tile->myTileSet) return;
    if (tile->myTileSet->walkable) AddUnique(walkableTiles, tile);
    if (tile->myTileSet->breakable) AddUnique(breakableTiles, tile);
}

void LevelGrid::ClearTileFromCache(Ref<TileBasic> tile) {
    EraseFirst(walkableTiles, tile);
    EraseFirst(breakableTiles, tile);
}

void LevelGrid::DirtSplash(float zoneRadius, const TileBasic& placedTile) const {
    if (const auto loader = Loader::Instance(); loader && loader->currentWorldType == World::Abyss) return;
    for (const Ref<Collider>& near : Physics().OverlapSphere(placedTile.Position(), zoneRadius, {Layer("Interact")})) {
        // The piece is looked for on the root object, as the collider may sit on a child.
        if (const Ref<FossilPiece> piece = near->Object().Root()->Get<FossilPiece>()) piece->GetDirty();
    }
}

// Holds its own copy of the cells, as it runs on after the call that started it. GetTileAt
// truncates and PlaceTileAt rounds, so the coordinates must be whole for both to mean the same
// cell. At 0.05 seconds a cell, 20 cells take about one second.
Sequence LevelGrid::SwapForPits(std::vector<Vec2> cells) {
    for (const Vec2& cell : cells) {
        if (const Ref<TileBasic> tile = GetTileAt(cell)) tile->SetTileDestroyed();
        PlaceTileAt(TileName::Pit, cell.x, cell.y);
        Sound().PlayOneShot(audioBridgeDestroy, GridCoordToWorldPosition(cell));
        co_await Seconds(kPitSwapInterval);
    }
}

}  // namespace Tarnwick
