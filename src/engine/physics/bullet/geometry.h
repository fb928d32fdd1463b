#pragma once

#include <btBulletCollisionCommon.h>

#include "engine/physics/bullet/conversions.h"
#include "engine/physics/collider.h"

namespace Engine::Bullet {

/// A shape in Bullet's terms.
class Geometry {
public:
    explicit Geometry(const Shape& shape);

    btCollisionShape* Get() const { return made.get(); }
    /// Null for a mesh.
    const btConvexShape* Convex() const;
    const Shape& Source() const { return shape; }
    /// Whether it is near enough to stand for that shape.
    bool Matches(const Shape& other) const;
    btDbvtVolume VolumeAt(const btTransform& pose) const;

    /// Shapes that merely touch don't overlap, and neither do two meshes.
    bool Overlaps(const btTransform& pose, const Geometry& other, const btTransform& otherPose) const;

private:
    Shape shape;
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> made;
};

}  // namespace Engine::Bullet
