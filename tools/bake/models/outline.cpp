/*
 * Does the plane geometry behind spun and extruded shapes. Outlines are closed without repeating
 * the first point, so the loops wrap from the last point to the first. IsEar and Inset take the
 * inside to lie to the left of the edges, which is what Anticlockwise provides.
 */
#include "bake/models/outline.h"

namespace Bake {
namespace {

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// A corner with the one before and the one after it.
std::array<Vec2, 3> Around(const Outline& outline, size_t i) {
    return {outline[(i + outline.size() - 1) % outline.size()], outline[i], outline[(i + 1) % outline.size()]};
}

bool IsEar(const Outline& outline, size_t i) {
    const auto [a, b, c] = Around(outline, i);
    if (Cross(b - a, c - b) <= 0) return false;
    for (const Vec2& p : outline) {
        if (p == a || p == b || p == c) continue;
        if (Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0) return false;
    }
    return true;
}

}  // namespace

float SignedDistance(const Outline& outline, Vec2 point, bool besideAxis) {
    float nearestSquared = 1e12f;
    bool inside = false;
    Vec2 from = outline.back();
    for (const Vec2& to : outline) {
        // Leaving axis edges out of the crossing count too is harmless as long as point.x isn't
        // negative, as with the radius that Spun passes.
        if (!besideAxis || from.x != 0 || to.x != 0) {
            const Vec2 edge = to - from, offset = point - from;
            const Vec2 away = offset - edge * Clamp01(dot(offset, edge) / dot(edge, edge));
            nearestSquared = std::min(nearestSquared, dot(away, away));
            // Counts the edges to the right of the point. Comparing both ends with the same `>`
            // keeps a corner at the point's height from being miscounted and level edges from
            // reaching the division.
            if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        }
        from = to;
    }
    return std::sqrt(nearestSquared) * (inside ? -1.0f : 1.0f);
}

Outline RoundCorners(const Outline& outline, float radius, int steps, bool besideAxis) {
    constexpr float kNearlyStraight = 0.85f;
    if (radius <= 0) return outline;
    Outline rounded;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, corner, after] = Around(outline, i);
        // A cosine of 0.85 spares turns of less than about 32 degrees, such as those within a fine
        // curve.
        const bool isGentle = dot(Normalized(corner - before), Normalized(after - corner)) > kNearlyStraight;
        if (isGentle || (besideAxis && corner.x == 0)) {
            rounded.push_back(corner);
            continue;
        }
        // Goes no further than the middle of the edge, so that the curves of neighbouring corners
        // can meet but not overlap.
        const Vec2 start = corner + ClampLength((before - corner) * 0.5f, radius);
        const Vec2 end = corner + ClampLength((after - corner) * 0.5f, radius);
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 point = Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t);
            if (rounded.empty() || Distance(point, rounded.back()) > 1e-6f) rounded.push_back(point);
        }
    }
    return rounded;
}

Outline Anticlockwise(Outline outline) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.4f;
    Outline inset;
    for (size_t i = 0; i < outline.size(); ++i) {
        const auto [before, corner, after] = Around(outline, i);
        const Vec2 in = Normalized(corner - before), out = Normalized(after - corner);
        // Gives the mitre that keeps both edges at the full distance: where direction (1, 0) turns
        // to (0, 1), the corner moves by (-1, 1) times the distance. The floor of 0.4 shortens the
        // spike at very sharp corners.
        const Vec2 along = (in + out) / std::max(1 + dot(in, out), kSharpestMitre);
        inset.push_back(corner + Vec2(-along.y, along.x) * distance);
    }
    return inset;
}

std::vector<std::array<Vec2, 3>> Triangulate(Outline outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    while (outline.size() >= 3) {
        // Takes the last corner if none before it is an ear, so each round removes a point and the
        // loop ends: n points give n - 2 triangles.
        size_t ear = 0;
        while (ear + 1 < outline.size() && !IsEar(outline, ear)) ++ear;
        triangles.push_back(Around(outline, ear));
        outline.erase(outline.begin() + static_cast<ptrdiff_t>(ear));
    }
    return triangles;
}

}  // namespace Bake
