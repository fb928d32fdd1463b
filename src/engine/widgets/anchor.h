#pragma once

#include "engine/base/codec.h"

namespace Engine {

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Content gives `[x y]` or a name: `Center`, `Left`,
/// `Top`, `BottomRight` and so on.
struct Anchor : Vec2 {
    Anchor(float x = 0.5f, float y = 0.5f) : Vec2(x, y) {}

    /// From the middle of a rectangle of that size to this point.
    Vec2 In(Vec2 size) const { return (Vec2(x, y) - 0.5f) * size; }
};

template <>
struct Codec<Anchor> {
    static void Read(Anchor& target, const Value& value, Reader& reader);
};

}  // namespace Engine
