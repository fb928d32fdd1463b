#pragma once

#include <functional>

#include "bake/formulas/settings.h"
#include "bake/models/surface.h"

namespace Bake {

/// One elementary form in its own space: either a distance to be combined with others, or ready triangles.
struct Shape {
    std::function<float(Vec3)> distance;  ///< Negative inside. None for a shape that is meshed directly.
    Bounds bounds;
    Surface surface;
    bool hasOwnUvs = false;
};

bool IsShapeWord(std::string_view word);

/// The shape that the settings' word names. With `crisp`, or if it has no distance, it comes as triangles.
Shape ReadShape(Settings& settings, bool crisp);

}  // namespace Bake
