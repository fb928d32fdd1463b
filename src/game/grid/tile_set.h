#pragma once

#include "engine/render/mesh.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// What all tiles of one kind and world share.
struct TileSet : Resource {
    bool walkable = false;
    bool breakable = false;
    TileName id = TileName::Wall;
    int neighborID = -1;  ///< Sets of one family join without an edge; -1 joins every family.
    float durability = 1;
    std::vector<Asset<Mesh>> middle;
    std::vector<Asset<Mesh>> outerCorner;
    std::vector<Asset<Mesh>> insideCorner;
    std::vector<Asset<Mesh>> fill;

    static void Describe(Description<TileSet>& self);

    /// Warns if one of the lists of meshes is empty.
    bool IsValid() const;
};

}  // namespace Tarnwick
