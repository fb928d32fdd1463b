#pragma once

#include "bake/levels/level_map.h"

namespace Bake {

/// The extra data of a level's "Discover Zones": none explored, and off limits where there is too little to walk or
/// dig.
Value DiscoverZonesOf(const LevelMap& map);

}  // namespace Bake
