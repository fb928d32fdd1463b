#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class LevelGrid;

/// A square block of breakable tiles.
struct TileZone {
    TileZone(std::vector<Vec2> positions, int zoneSize);

    int zoneSize;  ///< Cells to a side.
    std::vector<Vec2> positions;
    Vec2 center;
};

/// A list each of the blocks of five, four and three cells to a side. No two share a cell.
std::vector<std::vector<TileZone>> DiscoverTileZones(const LevelGrid& grid);

}  // namespace Tarnwick
