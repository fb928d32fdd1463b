#pragma once

#include <array>
#include <vector>

#include "engine/base/maths.h"

namespace Bake {

using namespace Engine;

struct Corner {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;     ///< From the picture's top left.
    Vec4 color;  ///< Linear red, green and blue, and how open to the light the place is.
};

/// A triangle. cross(b - a, c - a) points outwards.
struct Face {
    std::array<Corner, 3> corners;
    int look = 0;  ///< An index into the model's looks.

    /// As long as twice the area.
    Vec3 AreaNormal() const;
    Vec3 Center() const { return (corners[0].position + corners[1].position + corners[2].position) / 3.0f; }
    void Flip() { std::swap(corners[1], corners[2]); }
};

using Surface = std::vector<Face>;
using PointRows = std::vector<std::vector<Vec3>>;

/// The direction of a vector however short; up for none.
Vec3 DirectionOf(Vec3 vector);

/// Adds the triangle with its own flat normal, unless it has no area.
void AddTriangle(Surface& surface, Vec3 a, Vec3 b, Vec3 c);
/// Joins rows of equally many points. Rows that run east and follow each other northwards face up.
Surface Stitch(const PointRows& rows, bool rowsAreRings);
/// Turns a closed surface the right side out.
void FaceOutwards(Surface& surface);
void Transform(Surface& surface, const Mat4& matrix);
/// Averages the normals that meet in a point and are less than `creaseDegrees` apart. Large faces count for more, so
/// that they stay flat and the bevels between them do the bending.
void SmoothNormals(Surface& surface, float creaseDegrees);
/// The same, starting from the flat normals of the faces.
void Recrease(Surface& surface, float creaseDegrees);

}  // namespace Bake
