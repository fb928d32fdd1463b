/*
 * Turns a collider's shape into a Bullet collision shape and tells whether two such shapes
 * overlap. The constructor picks and sizes the Bullet shape once. Overlaps then either measures
 * two convex shapes directly or walks the triangles of a mesh near the convex one; both ways end
 * in ConvexesOverlap, so they share one tolerance for touching.
 */
#include "engine/physics/bullet/geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine::Bullet {
namespace {

/// How far Bullet rounds the edges of boxes.
constexpr float kMargin = 0.004f;
/// Half the size of the smallest shape; a scale of 0 gives this.
constexpr float kSmallest = 0.005f;
constexpr float kTouchTolerance = 1e-3f;

bool ConvexesOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b,
                     const btTransform& poseB) {
    // This measures between the shapes' cores, inside their margins.
    btGjkEpaSolver2::sResults result;
    const bool apart = btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, poseA.getOrigin() - poseB.getOrigin(), result);
    // Without a distance the cores themselves meet. Otherwise two boxes, with margins of 0.004
    // each, overlap below 0.007: cores 0.006 apart do, cores 0.0075 apart merely touch.
    return !apart || result.distance < a.getMargin() + b.getMargin() - kTouchTolerance;
}

struct TriangleTest final : btTriangleCallback {
    TriangleTest(const btConvexShape& convex, const btTransform& pose) : convex(convex), pose(pose) {}

    // Corners arrive in the mesh's own frame, hence the identity pose here and a `pose` relative
    // to the mesh.
    void processTriangle(btVector3* corners, int, int) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        found = found || ConvexesOverlap(convex, pose, triangle, btTransform::getIdentity());
    }

    const btConvexShape& convex;
    btTransform pose;
    bool found = false;
};

std::unique_ptr<btCollisionShape> MakeCapsule(Vec3 halfSize, int axis) {
    const float radius = halfSize[(axis + 1) % 3];
    // Bullet wants the length between the centres of the caps: a half size of 1 along the axis and
    // a radius of 0.5 give 2 * (1 - 0.5) = 1.
    const float straight = 2 * (halfSize[axis] - radius);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

}  // namespace

Geometry::Geometry(const Shape& shape) : shape(shape) {
    const Vec3 halfSize = glm::max(shape.halfSize, kSmallest);
    if (shape.kind == Shape::Kind::Sphere) {
        made = std::make_unique<btSphereShape>(halfSize.x);
    } else if (shape.kind == Shape::Kind::Capsule) {
        made = MakeCapsule(halfSize, shape.axis);
    } else if (shape.kind == Shape::Kind::Box) {
        made = std::make_unique<btBoxShape>(To(halfSize));
        made->setMargin(kMargin);
    } else if (const std::vector<Vec3>& corners = *shape.corners; corners.size() < 3) {
        made = std::make_unique<btEmptyShape>();
    } else {
        triangles = std::make_unique<btTriangleMesh>();
        for (size_t i = 0; i + 2 < corners.size(); i += 3)
            triangles->addTriangle(To(corners[i]), To(corners[i + 1]), To(corners[i + 2]));
        // The shape points at `triangles` without copying them, so that member is declared before
        // `made` and thus destroyed after it.
        made = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }
}

const btConvexShape* Geometry::Convex() const {
    return made->isConvex() ? static_cast<const btConvexShape*>(made.get()) : nullptr;
}

// Measured against the shape it was built from, so small changes can't add up unnoticed over many
// calls.
bool Geometry::Matches(const Shape& other) const {
    if (other.kind == Shape::Kind::Mesh) return *shape.corners == *other.corners;
    return shape.axis == other.axis && Distance(shape.halfSize, other.halfSize) < kTouchTolerance;
}

btDbvtVolume Geometry::VolumeAt(const btTransform& pose) const {
    btVector3 low, high;
    made->getAabb(pose, low, high);
    return btDbvtVolume::FromMM(low, high);
}

bool Geometry::Overlaps(const btTransform& pose, const Geometry& other, const btTransform& otherPose) const {
    // Swaps sides so that the convex one leads; the swapped call can't swap again. Two meshes give
    // false.
    if (!Convex()) return other.Convex() && other.Overlaps(otherPose, *this, pose);
    if (other.Convex()) return ConvexesOverlap(*Convex(), pose, *other.Convex(), otherPose);
    if (!other.triangles) return false;

    TriangleTest test(*Convex(), otherPose.inverseTimes(pose));
    const btDbvtVolume reach = VolumeAt(test.pose);
    static_cast<const btConcaveShape*>(other.Get())->processAllTriangles(&test, reach.Mins(), reach.Maxs());
    return test.found;
}

}  // namespace Engine::Bullet
