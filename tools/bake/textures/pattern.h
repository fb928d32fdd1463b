#pragma once

#include <functional>

#include "bake/formulas/settings.h"

namespace Bake {

/// How much of a layer shows, from 0 to 1, at a place of the picture: [0 0] is its bottom left, [1 1] its top right.
using Pattern = std::function<float(Vec2)>;

bool IsPatternWord(std::string_view word);

/// The pattern that the settings' word names, with their warp, levels and relief. If the picture `tiles`, shapes that
/// leave it on one side come back on the other.
Pattern ReadPattern(Settings& settings, bool tiles);

}  // namespace Bake
