#pragma once

#include "engine/base/maths.h"

namespace Bake {

/// A number from 0 to 1 that depends on nothing but the lattice point.
float LatticeFraction(glm::ivec3 point);

/// Smooth noise from -1 to 1 with features about one unit wide. It repeats along x and y where `period` is above 0.
float Noise(Engine::Vec3 point, Engine::Int2 period = {});

}  // namespace Bake
