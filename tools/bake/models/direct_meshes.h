#pragma once

#include "bake/models/outline.h"
#include "bake/models/surface.h"
#include "engine/base/random_source.h"

// The crisp forms of the shapes: closed, facing outwards, with flat normals.
namespace Bake {

/// One of `count` points spread around the unit circle, such that four of them make an upright square.
Vec2 OnCircle(int index, int count);

Surface BoxMesh(Vec3 halfSize, float bevel);
Surface SphereMesh(Vec3 radii, int sides);
/// Each bead is a point and the radius there.
Surface TubeMesh(const std::vector<Vec4>& beads, int sides);
/// Spins a closed profile of radii and heights about y.
Surface LatheMesh(const Outline& profile, int sides);
/// Draws an anticlockwise outline out along z.
Surface PrismMesh(const Outline& outline, float halfDepth, float bevel);
Surface RockMesh(Vec3 halfSize, int sides, RandomSource& random);

}  // namespace Bake
