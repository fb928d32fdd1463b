#pragma once

#include <array>
#include <vector>

#include "engine/base/maths.h"

namespace Bake {

using namespace Engine;

/// A closed polygon.
using Outline = std::vector<Vec2>;

/// Negative inside. With `besideAxis`, edges on x = 0 are no border, as befits a profile that is spun about that axis.
float SignedDistance(const Outline& outline, Vec2 point, bool besideAxis = false);
/// Replaces each sharp corner by a curve of `steps` edges that starts `radius` before it.
Outline RoundCorners(const Outline& outline, float radius, int steps, bool besideAxis = false);
/// The same polygon, running anticlockwise with x to the right and y up.
Outline Anticlockwise(Outline outline);
/// Both take an anticlockwise outline.
Outline Inset(const Outline& outline, float distance);
std::vector<std::array<Vec2, 3>> Triangulate(Outline outline);

/// A smooth curve through the points, with `steps` edges from each to the next.
template <class Point>
std::vector<Point> CurveThrough(const std::vector<Point>& points, int steps, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int i) { return points[closed ? (i + count) % count : Clamp(i, 0, count - 1)]; };
    std::vector<Point> curve;
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        const Point a = at(i - 1), b = at(i), c = at(i + 1), d = at(i + 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    if (!closed) curve.push_back(points.back());
    return curve;
}

}  // namespace Bake
