#pragma once

#include "engine/base/maths.h"

namespace Engine {

/// An upright rectangle, by its bottom left and top right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Center() const { return (min + max) / 2.0f; }
    Vec2 Size() const { return max - min; }
    /// (0, 0) gives the bottom left corner, (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    bool Contains(Vec2 point) const { return glm::clamp(point, min, max) == point; }
    Rect Grown(Vec2 by) const { return {min - by, max + by}; }
    Rect Moved(Vec2 by) const { return {min + by, max + by}; }

    bool operator==(const Rect&) const = default;
};

}  // namespace Engine
