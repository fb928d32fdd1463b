/*
 * Finds square blocks of breakable tiles by a greedy search, largest size first. Breakable tiles
 * are tried as the corner with the lowest x and y, and the cells of a block that fits go into one
 * list that later candidates are checked against. The outcome depends on the order of the grid's
 * breakable tiles, since an earlier tile claims its cells first.
 */
#include "game/grid/tile_zone.h"

#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {
namespace {

/// The cells of the square that has the tile in its south-west corner, if all are of the tile's sort and none is taken.
std::optional<std::vector<Vec2>> GetNeighborSquare(const LevelGrid& grid, const TileBasic& corner, int size,
                                                   const std::vector<Vec2>& taken) {
    std::vector<Vec2> square;
    for (int x = corner.x; x < corner.x + size; ++x) {
        for (int y = corner.y; y < corner.y + size; ++y) {
            const Ref<TileBasic> tile = grid.GetTileAt(x, y);
            // Breakability is tested first, so the tile is dereferenced only where the grid
            // reports a breakable one.
            if (!grid.IsTileBreakable(x, y) || tile->myTileSet->walkable != corner.myTileSet->walkable) return {};
            square.emplace_back(x, y);
        }
    }
    if (std::ranges::find_first_of(square, taken) != square.end()) return {};
    return square;
}

}  // namespace

TileZone::TileZone(std::vector<Vec2> cells, int zoneSize) : zoneSize(zoneSize), positions(std::move(cells)) {
    // The mean of the cells: four cells from x = 2 cover 2 to 5 and give 3.5.
    for (const Vec2& position : positions) center += position;
    if (!positions.empty()) center /= static_cast<float>(positions.size());
}

std::vector<std::vector<TileZone>> DiscoverTileZones(const LevelGrid& grid) {
    std::vector<std::vector<TileZone>> zones;
    std::vector<Vec2> taken;
    for (const int size : {5, 4, 3}) {
        // Added even if no block is found, so index 0 stands for size 5, 1 for 4 and 2 for 3.
        std::vector<TileZone>& ofSize = zones.emplace_back();
        for (const Ref<TileBasic>& tile : grid.breakableTiles) {
            const auto square = GetNeighborSquare(grid, *tile, size, taken);
            if (!square) continue;
            ofSize.emplace_back(*square, size);
            taken.insert(taken.end(), square->begin(), square->end());
        }
    }
    return zones;
}

}  // namespace Tarnwick
