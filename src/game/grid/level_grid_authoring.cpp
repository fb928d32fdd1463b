/*
 * Fills, clears, saves and reloads the grid as a whole, by way of the same placing and destroying
 * calls that single cells use. A saved grid is a list of column, row and kind; loading turns each
 * kind back into a template through NumberToTile.
 */
#include "game/core/level_data.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {

// Only ever grows: after rows or columns shrink, tiles beyond them stay in the table, where
// GetTileAt no longer reaches them.
void LevelGrid::ResizeGrid() {
    if (std::ssize(row) < rows) row.resize(rows);
    for (Tiles& line : row) {
        if (std::ssize(line) < columns) line.resize(columns);
    }
}

void LevelGrid::DeleteGrid() {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) PlaceTileAt(nullTile, static_cast<float>(x), static_cast<float>(y), true);
    }
}

void LevelGrid::FillGrid(Ref<TileBasic> tile) {
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            // Emptying the cell first is what leaves it empty when no tile is given, as
            // PlaceTileAt then returns at once.
            DestroyTileAt(x, y);
            PlaceTileAt(tile, static_cast<float>(x), static_cast<float>(y), false);
        }
    }
}

void LevelGrid::ReplaceTiles(TileName replaceThis, TileName withThis) {
    Tiles found = TilesWhere([&](const TileSet& set) { return set.id == replaceThis; });
    std::ranges::reverse(found);
    for (const Ref<TileBasic>& tile : found) {
        PlaceTileAt(withThis, static_cast<float>(tile->x), static_cast<float>(tile->y));
    }
}

void LevelGrid::RefreshGrid() {
    EraseDead(allTiles);
    for (const Ref<TileBasic>& tile : PlacedTiles()) tile->OnStart();
    walkableTiles = GetWalkableTiles();
    breakableTiles = GetBreakableTiles();
}

std::vector<Vec3> LevelGrid::GetGridData() const {
    std::vector<Vec3> data;
    for (const Ref<TileBasic>& tile : PlacedTiles())
        data.emplace_back(tile->x, tile->y, static_cast<int>(tile->Kind()));
    return data;
}

void LevelGrid::LoadSavedGrid(int newRows, int newColumns, const std::vector<Vec3>& gridData, bool additive,
                              bool mergeGround) {
    // Must come before the new size is set, since it clears by the old rows and columns.
    if (!additive || mergeGround) DeleteGrid();
    rows = newRows;
    columns = newColumns;
    ResizeGrid();
    for (const Vec3& cell : gridData) PlaceTileAt(NumberToTile(cell.z), cell.x, cell.y, false);
    OnGridLoaded.Raise();
    OnGridReady.Raise();
}

void LevelGrid::ApplyTransform(const SaveTransform& inTransform, SceneObject& outTransform) {
    inTransform.ApplyTo(outTransform, false);
}

}  // namespace Tarnwick
