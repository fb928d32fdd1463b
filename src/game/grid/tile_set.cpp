/*
 * Binds the fields of the tile resources to names, and answers two questions about them: whether a
 * set has the meshes it needs, and which set belongs to a kind of tile. An EnvironmentSet has one
 * slot per kind, and the lookup picks a slot by position. TileSetSwap describes its base first and
 * then adds two lists, which the validity check leaves out.
 */
#include "game/grid/tile_set.h"

namespace Tarnwick {

void TileSet::Describe(Description<TileSet>& self) {
    self.Field("walkable", &TileSet::walkable);
    self.Field("breakable", &TileSet::breakable);
    self.Field("id", &TileSet::id);
    self.Field("neighborID", &TileSet::neighborID);
    self.Field("durability", &TileSet::durability);
    self.Field("middle", &TileSet::middle);
    self.Field("outerCorner", &TileSet::outerCorner);
    self.Field("insideCorner", &TileSet::insideCorner);
    self.Field("fill", &TileSet::fill);
}

bool TileSet::IsValid() const {
    if (!middle.empty() && !outerCorner.empty() && !insideCorner.empty() && !fill.empty()) return true;
    Log::Warning("Validation for {} has failed! Reasons:  Is missing TileMeshes ", name);
    return false;
}

void TileSetSwap::Describe(Description<TileSetSwap>& self) {
    self.Base<TileSet>();
    self.Field("allCorners", &TileSetSwap::allCorners);
    self.Field("allFill", &TileSetSwap::allFill);
}

void EnvironmentSet::Describe(Description<EnvironmentSet>& self) {
    self.Field("wall", &EnvironmentSet::wall);
    self.Field("ground", &EnvironmentSet::ground);
    self.Field("soft", &EnvironmentSet::soft);
    self.Field("hard", &EnvironmentSet::hard);
    self.Field("rock", &EnvironmentSet::rock);
    self.Field("pit", &EnvironmentSet::pit);
    self.Field("custom1", &EnvironmentSet::custom1);
    self.Field("bridge", &EnvironmentSet::bridge);
    self.Field("custom3", &EnvironmentSet::custom3);
    self.Field("custom4", &EnvironmentSet::custom4);
    self.Field("custom5", &EnvironmentSet::custom5);
}

Asset<TileSet> EnvironmentSet::GetTileSetByName(TileName tileName) const {
    // The enum value is the index, so this order has to match TileName: value 0 gives wall and
    // value 7 gives bridge. A new kind must go in at the same position in both.
    const std::array byKind{wall, ground, soft, hard, rock, pit, custom1, bridge, custom3, custom4, custom5};
    const int kind = static_cast<int>(tileName);
    // A value with no slot gives null instead of a read past the end.
    return HasIndex(byKind, kind) ? byKind[kind] : nullptr;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TileSet>;
template class Registered<Tarnwick::TileSetSwap>;
template class Registered<Tarnwick::EnvironmentSet>;
