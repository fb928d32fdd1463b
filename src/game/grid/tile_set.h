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

/// A set that also has whole-tile meshes, which are cheaper than four quarters.
struct TileSetSwap : TileSet {
    std::vector<Asset<Mesh>> allCorners;
    std::vector<Asset<Mesh>> allFill;

    static void Describe(Description<TileSetSwap>& self);
};

/// A tile set for each kind.
struct EnvironmentSet : Resource {
    Asset<TileSet> wall, ground, soft, hard, rock, pit, custom1, bridge, custom3, custom4, custom5;

    static void Describe(Description<EnvironmentSet>& self);

    Asset<TileSet> GetTileSetByName(TileName tileName) const;
};

}  // namespace Tarnwick
