#pragma once

#include "engine/image/image.h"
#include "engine/render/mesh_data.h"
#include "game/core/level_set.h"

namespace Tarnwick {

/// Carves a level's grid into a small relief model: the floor as a thick slab, and the dirt on it in terraces, soft,
/// hard and rock each a step higher. The outlines follow the cells but cut their corners, so that a diagonal run of
/// cells makes one slanted edge rather than a staircase, and every rim is bevelled. Cell (x, y) of the grid is centred
/// on (x, 0, y) - `offset`. Walls, pits and planks are left out. The submeshes are by tile kind.
MeshData CarveMiniature(const Image& grid, Vec3 offset, const MiniaturePalette& palette);

/// The kind of tile that a level's grid image records for a cell.
TileName TileKindAt(const Image& grid, int x, int y);

}  // namespace Tarnwick
