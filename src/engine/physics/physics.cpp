#include "engine/physics/physics.h"

#include "engine/base/stopwatch.h"
#include "engine/physics/bullet/body.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/spring_joint.h"

namespace Engine {
namespace {

using namespace Bullet;

/// Further than any level reaches; stands in for an endless cast.
constexpr float kLongestCast = 1000;

/// A margin on the bounds that a cast looks at, so that one which grazes them is never left out by rounding.
constexpr float kCastMargin = 0.01f;
/// How much further than its radius a sphere must lie outside a box or a sphere to be apart from it, or inside to be in
/// it, whatever the margins and tolerances of the exact test, which are a few thousandths.
constexpr float kClearlyApart = 0.02f;

Simulation::Sought SoughtBy(QueryFilter filter) {
    return {filter.layers, filter.triggers == Triggers::Hit};
}

std::vector<Solid*> Candidates(Simulation& simulation, const btDbvtVolume& volume, QueryFilter filter) {
    simulation.CatchUp();
    return simulation.Near(volume, SoughtBy(filter));
}

/// Whether the shape overlaps the solid. A sphere that lies well outside or well inside a box or another sphere is
/// told apart from it or in it at once, which spares the exact test for most of what a query meets: the boxes of the
/// grid round it and the floor below.
bool Overlaps(const Solid& solid, const Shape& shape, const Geometry& geometry, const btTransform& pose) {
    const Shape& own = solid.geometry->Source();
    if (shape.kind == Shape::Kind::Sphere && own.kind == Shape::Kind::Box) {
        const Vec3 beyond = glm::abs(From(solid.WorldPose().invXform(pose.getOrigin()))) - own.halfSize;
        const float most = std::max({beyond.x, beyond.y, beyond.z});
        if (most > shape.halfSize.x + kClearlyApart) return false;
        if (most < -kClearlyApart) return true;
    } else if (shape.kind == Shape::Kind::Sphere && own.kind == Shape::Kind::Sphere) {
        const float apart = pose.getOrigin().distance(solid.WorldPose().getOrigin());
        if (apart > own.halfSize.x + shape.halfSize.x + kClearlyApart) return false;
        if (apart < own.halfSize.x + shape.halfSize.x - kClearlyApart) return true;
    }
    return solid.Overlaps(geometry, pose);
}

std::vector<Ref<Collider>> Overlap(Simulation& simulation, const Shape& shape, const btTransform& pose,
                                   QueryFilter filter) {
    const Geometry geometry(shape);
    std::vector<Ref<Collider>> found;
    for (const Solid* solid : Candidates(simulation, geometry.VolumeAt(pose), filter)) {
        if (Overlaps(*solid, shape, geometry, pose)) found.push_back(&solid->collider);
    }
    return found;
}

/// Exact, where Bullet's search reports hits for rays that pass well clear of a large, thin box.
std::optional<Hit> TraceBox(Solid& box, const btTransform& from, const btTransform& to) {
    const btTransform pose = box.WorldPose();
    const Vec3 halfSize = box.geometry->Source().halfSize;
    const Vec3 start = From(pose.invXform(from.getOrigin()));
    const Vec3 way = From(pose.invXform(to.getOrigin())) - start;
    float entry = 0;
    float exit = 1;
    Vec3 normal;
    for (int axis = 0; axis < 3; ++axis) {
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float nearFace = -std::copysign(halfSize[axis], way[axis]);
        exit = std::min(exit, (-nearFace - start[axis]) / way[axis]);
        if (const float crossing = (nearFace - start[axis]) / way[axis]; crossing > entry) {
            entry = crossing;
            normal = Vec3(0);
            normal[axis] = way[axis] > 0 ? -1 : 1;
        }
    }
    if (entry == 0 || entry > exit) return std::nullopt;
    return Hit{&box.collider, From(from.getOrigin().lerp(to.getOrigin(), entry)), From(pose.getBasis() * To(normal)),
               entry};
}

std::optional<Hit> Trace(Solid& solid, const btTransform& from, const btTransform& to) {
    if (solid.geometry->Source().kind == Shape::Kind::Box) return TraceBox(solid, from, to);
    btCollisionWorld::ClosestRayResultCallback ray(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &solid.object, solid.geometry->Get(), solid.WorldPose(), ray);
    if (!ray.hasHit()) return std::nullopt;
    return Hit{&solid.collider, From(ray.m_hitPointWorld), From(ray.m_hitNormalWorld), ray.m_closestHitFraction};
}

std::optional<Hit> Sweep(Solid& solid, const Geometry& swept, const btTransform& from, const btTransform& to) {
    btCollisionWorld::ClosestConvexResultCallback sweep(from.getOrigin(), to.getOrigin());
    btCollisionWorld::objectQuerySingle(swept.Convex(), from, to, &solid.object, solid.geometry->Get(),
                                        solid.WorldPose(), sweep, 0);
    if (!sweep.hasHit()) return std::nullopt;
    return Hit{&solid.collider, From(sweep.m_hitPointWorld), From(sweep.m_hitNormalWorld), sweep.m_closestHitFraction};
}

/// What a ray is, made once rather than for each of the many rays of a frame.
const Geometry& RayGeometry() {
    static const Geometry ray(Shape::Sphere(0));
    return ray;
}

enum class Wanted { All, Nearest };

/// A shape without size is a ray. Nearest first; only the first if that is all that is wanted.
std::vector<Hit> Cast(Simulation& simulation, const Shape& shape, const btTransform& from, Vec3 direction,
                      float distance, QueryFilter filter, Wanted wanted = Wanted::All) {
    const Vec3 way = Normalized(direction) * Clamp(distance, 0.0f, kLongestCast);
    const btTransform to = Pose(way) * from;
    const bool isRay = shape.kind == Shape::Kind::Sphere && shape.halfSize == Vec3(0);
    std::optional<Geometry> own;
    const Geometry& swept = isRay ? RayGeometry() : own.emplace(shape);
    const btDbvtVolume start = swept.VolumeAt(from);
    const btVector3 reach = start.Extents() + btVector3(kCastMargin, kCastMargin, kCastMargin);
    simulation.CatchUp();
    const std::vector<Solid*> candidates =
        simulation.AlongSegment(start.Center(), start.Center() + To(way), reach, SoughtBy(filter));

    std::vector<Hit> hits;
    for (Solid* solid : candidates) {
        std::optional<Hit> hit = shape.halfSize == Vec3(0) ? Trace(*solid, from, to) : Sweep(*solid, swept, from, to);
        if (!hit) continue;
        hit->distance *= Length(way);
        // A hit no nearer than the nearest so far can't come first, so whether the cast starts in it doesn't matter.
        const bool nearer = hits.empty() || hit->distance < hits.front().distance;
        if (wanted == Wanted::Nearest && !nearer) continue;
        if (Overlaps(*solid, shape, swept, from)) continue;
        if (wanted == Wanted::Nearest) hits.clear();
        hits.push_back(*hit);
    }
    if (wanted == Wanted::All) std::ranges::stable_sort(hits, {}, &Hit::distance);
    return hits;
}

std::optional<Hit> First(const std::vector<Hit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

PhysicsService::PhysicsService() : simulation(std::make_unique<Bullet::Simulation>()) {}
PhysicsService::~PhysicsService() = default;

void PhysicsService::SetGravity(Vec3 value) {
    if (std::exchange(gravity, value) == value) return;
    for (Body* body : simulation->bodies) body->Wake();
}

std::optional<Hit> PhysicsService::Raycast(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    return First(Cast(*simulation, Shape::Sphere(0), Pose(origin), direction, distance, filter, Wanted::Nearest));
}

std::vector<Hit> PhysicsService::RaycastAll(Vec3 origin, Vec3 direction, float distance, QueryFilter filter) {
    return Cast(*simulation, Shape::Sphere(0), Pose(origin), direction, distance, filter);
}

std::optional<Hit> PhysicsService::SphereCast(Vec3 origin, float radius, Vec3 direction, float distance,
                                              QueryFilter filter) {
    return First(Cast(*simulation, Shape::Sphere(radius), Pose(origin), direction, distance, filter, Wanted::Nearest));
}

std::optional<Hit> PhysicsService::BoxCast(Vec3 center, Vec3 halfExtents, Quat rotation, Vec3 direction, float distance,
                                           QueryFilter filter) {
    return First(Cast(*simulation, {Shape::Kind::Box, halfExtents}, Pose(center, rotation), direction, distance, filter,
                      Wanted::Nearest));
}

std::vector<Ref<Collider>> PhysicsService::OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    return Overlap(*simulation, Shape::Sphere(radius), Pose(center), filter);
}

std::vector<Ref<Collider>> PhysicsService::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation,
                                                      QueryFilter filter) {
    return Overlap(*simulation, {Shape::Kind::Box, halfExtents}, Pose(center, rotation), filter);
}

std::vector<Ref<Collider>> PhysicsService::OverlapCapsule(Vec3 from, Vec3 to, float radius, QueryFilter filter) {
    const btTransform pose = Pose((from + to) * 0.5f, FromToRotation(kUp, to - from));
    return Overlap(*simulation, Shape::Capsule(radius, Distance(from, to) + 2 * radius), pose, filter);
}

void PhysicsService::OnPhase(Phase phase) {
    if (phase == Phase::Solve) return Step();
    if (!interpolates) return;
    for (Body* body : simulation->bodies) {
        if (phase == Phase::BeforeDraw) body->ShowBetweenSteps(Time().StepFraction());
        if (phase == Phase::AfterDraw) body->StopShowing();
    }
}

void PhysicsService::Step() {
    const Stopwatch watch;
    Bullet::Simulation::Exemptions exempt;
    for (const Ref<SpringJoint>& joint : FindAll<SpringJoint>()) {
        const Ref<Rigidbody> own = joint->Get<Rigidbody>();
        if (!joint->IsEnabled() || !own || !joint->connectedBody) continue;
        if (!joint->enableCollision) exempt.emplace_back(Body::Of(*own), Body::Of(*joint->connectedBody));
        joint->Pull(Time().Step());
    }
    simulation->Step(gravity, Time().Step(), std::move(exempt));
    secondsStepping += watch.Seconds();
}

}  // namespace Engine
