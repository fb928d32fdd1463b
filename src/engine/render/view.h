#pragma once

#include <array>
#include <cstdint>

#include "engine/base/maths.h"

namespace Engine {

/// What one camera sees at one moment.
class View {
public:
    /// `projection` looks along +z. Bit n of `layerBits` shows layer n.
    View(Vec3 position, Quat rotation, const Mat4& projection, uint32_t layerBits = ~0u);

    Vec3 Position() const { return position; }
    Quat Rotation() const { return rotation; }
    Vec3 Right() const { return rotation * kRight; }
    Vec3 Up() const { return rotation * kUp; }
    Vec3 Forward() const { return forward; }
    /// From the world to clip space.
    const Mat4& Matrix() const { return matrix; }
    bool IsOrthographic() const { return orthographic; }
    uint32_t LayerBits() const { return layerBits; }

    /// How far in front of the camera a point lies.
    float Depth(Vec3 point) const { return dot(point - position, forward); }
    /// The height of the picture at that depth, in world units.
    float HeightAt(float depth) const { return 2 * halfSize.y * (orthographic ? 1 : std::max(depth, 1e-3f)); }
    /// False only if the box is surely out of sight.
    bool Sees(const Bounds& bounds) const;
    bool Shows(int layer) const { return layerBits >> layer & 1; }
    /// The point at that depth which appears at `viewport`: (0, 0) is bottom left, (1, 1) top right.
    Vec3 PointAt(Vec2 viewport, float depth) const;

private:
    Vec3 position;
    Quat rotation;
    Vec3 forward;
    Mat4 matrix;
    Vec2 halfSize;  ///< Of the picture, in world units at depth 1.
    bool orthographic;
    uint32_t layerBits;
    std::array<Vec4, 6> planes;
};

}  // namespace Engine
