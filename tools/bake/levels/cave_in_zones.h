#pragma once

#include "bake/levels/level_map.h"

namespace Bake {

/// Gives the scene a zone for each `[west south east north]` of the list.
void AddCaveInZones(Value& scene, const Value& rectangles, const LevelMap& map);

}  // namespace Bake
