/*
 * Runs a physics step on top of Bullet and keeps a second tree of all colliders for queries and
 * triggers. Step first lets waiting solids catch up, prepares the bodies, steps Bullet and has the
 * bodies deal with the outcome; it then catches up again, seeks trigger pairs and delivers the
 * notices. ReviewContacts runs inside Bullet's step, where it drops contacts that mustn't be
 * solved. Solids go from `behind` to `movedSinceStep` in CatchUp, and FindTriggerPairs empties the
 * latter.
 */
#include "engine/physics/bullet/simulation.h"

#include "engine/physics/bullet/body.h"

namespace Engine {
namespace {

/// For each layer, those that it neither collides with nor triggers. It holds both ways.
struct CollisionMatrix : Resource {
    std::map<std::string, LayerMask> apart;

    static void Describe(Description<CollisionMatrix>& self) { self.Field("apart", &CollisionMatrix::apart); }
};

}  // namespace
}  // namespace Engine

template class Registered<Engine::CollisionMatrix>;

namespace Engine::Bullet {
namespace {

constexpr float kWakeReach = 0.05f;
constexpr float kSecondsToFallAsleep = 0.5f;
/// A contact point further apart than this is only being watched.
constexpr float kTouchDistance = 0.01f;
/// After this many new colliders, as when a level loads, the tree is rebuilt.
constexpr int kManyNewColliders = 200;

// Goes by bounds alone, so a visit must make its own exact test where that matters. It mustn't
// change the tree, whose nodes the walk still holds.
template <class Visit>
void VisitNear(const btDbvt& tree, const btDbvtVolume& volume, Visit visit) {
    struct Visitor final : btDbvt::ICollide {
        explicit Visitor(Visit& visit) : visit(visit) {}
        void Process(const btDbvtNode* leaf) override { visit(*static_cast<Solid*>(leaf->data)); }
        Visit& visit;
    } visitor(visit);
    tree.collideTV(tree.m_root, volume, visitor);
}

// Scenery carries its Solid as user pointer and a rigid body its Body, so the type decides the
// cast. Null if the compound has no such child.
Solid* SolidOf(const btCollisionObject& object, int childIndex) {
    if (!btRigidBody::upcast(&object)) return static_cast<Solid*>(object.getUserPointer());
    return static_cast<Body*>(object.getUserPointer())->Part(childIndex);
}

Vec3 VelocityAt(const Solid& solid, const btVector3& point) {
    if (!solid.body) return {};
    return From(solid.body->rigid.getVelocityInLocalPoint(point - solid.body->rigid.getCenterOfMassPosition()));
}

const PhysicsMaterial& SurfaceOf(const Solid& solid) {
    static const PhysicsMaterial kOrdinary;
    return solid.collider.material ? *solid.collider.material : kOrdinary;
}

}  // namespace

bool Simulation::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isStatic = [](btBroadphaseProxy* proxy) {
        return static_cast<btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
    };
    return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && !(isStatic(a) && isStatic(b));
}

void Simulation::DynamicsWorld::performDiscreteCollisionDetection() {
    btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
    afterDetection();
}

Simulation::Simulation() {
    gDeactivationTime = kSecondsToFallAsleep;
    world.afterDetection = [this] { ReviewContacts(); };
    // Bullet then refreshes the bounds of active objects only, so Solid::CatchUp must itself
    // update scenery that has moved.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // The broadphase's tree takes its form from addresses. Sorted pairs, and none left over, keep that out of the run.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    broadphase.m_cupdates = 100;
    // Overlaps are undone without adding speed.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
    world.getSolverInfo().m_splitImpulseTurnErp = 0.5f;

    meeting.fill(LayerMask::All());
    const Asset<CollisionMatrix> matrix = Resources().Find<CollisionMatrix>("Collisions");
    for (const auto& [name, others] : matrix ? matrix->apart : CollisionMatrix().apart) {
        const Layer layer(name);
        // Starts from what is there, since an earlier entry may already have cleared bits of this
        // layer. The loop then clears this layer in the others: bits 0110 take it from layers 1
        // and 2.
        meeting[layer.Index()] = Meeting(layer) & ~others;
        for (int other = 0; other < Layer::kMost; ++other) {
            if (others.Bits() >> other & 1) meeting[other] = meeting[other] & ~LayerMask(layer);
        }
    }
}

void Simulation::Forget(Solid& solid, bool isBehind) {
    if (isBehind) std::erase(behind, &solid);
    if (solid.movedSinceStep) std::erase(movedSinceStep, &solid);
}

void Simulation::CatchUp() {
    if (behind.empty()) return;
    const int leavesBefore = tree.m_leaves;
    // The list is taken out first, so a solid that is noted again meanwhile joins a fresh list,
    // not the one being walked.
    for (Solid* solid : std::exchange(behind, {})) {
        solid->CatchUp();
        if (!std::exchange(solid->movedSinceStep, true)) movedSinceStep.push_back(solid);
    }
    // Leaves added one by one can make a poor tree: going from 50 to 260 leaves is 210 new ones
    // and rebuilds it, together with both of the broadphase's.
    if (tree.m_leaves - leavesBefore < kManyNewColliders) return;
    constexpr int kLeavesPerCluster = 8;
    tree.optimizeTopDown(kLeavesPerCluster);
    for (btDbvt& set : broadphase.m_sets) set.optimizeTopDown(kLeavesPerCluster);
}

std::vector<Solid*> Simulation::Near(const btDbvtVolume& volume, Sought sought) const {
    std::vector<Solid*> found;
    VisitNear(tree, volume, [&](Solid& solid) {
        if (sought.Has(solid)) found.push_back(&solid);
    });
    std::ranges::sort(found, {}, &Solid::serial);
    return found;
}

std::vector<Solid*> Simulation::AlongSegment(const btVector3& from, const btVector3& to, const btVector3& reach,
                                             Sought sought) const {
    struct Visitor final : btDbvt::ICollide {
        explicit Visitor(Sought sought) : sought(sought) {}
        void Process(const btDbvtNode* leaf) override {
            Solid* solid = static_cast<Solid*>(leaf->data);
            if (sought.Has(*solid)) found.push_back(solid);
        }
        Sought sought;
        std::vector<Solid*> found;
    } visitor(sought);
    const btVector3 way = to - from;
    const btScalar length = way.length();
    // A segment without length has no direction to divide by, so it becomes a query of the box
    // around the point.
    if (length <= 0) return Near(btDbvtVolume::FromMM(from - reach, from + reach), sought);
    const btVector3 direction = way / length;
    btVector3 inverse;
    unsigned int signs[3];
    for (int axis = 0; axis < 3; ++axis) {
        inverse[axis] = direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
        signs[axis] = inverse[axis] < 0;
    }
    // `direction` has length 1, so `length` bounds the walk in world units. Passing -reach and
    // reach widens each node's box by that much on each axis.
    tree.rayTestInternal(tree.m_root, from, to, inverse, signs, length, -reach, reach, segmentStack, visitor);
    std::ranges::sort(visitor.found, {}, &Solid::serial);
    return std::move(visitor.found);
}

void Simulation::WakeAround(btDbvtVolume volume) const {
    volume.Expand(To(Vec3(kWakeReach)));
    VisitNear(tree, volume, [](Solid& solid) {
        if (solid.body && !solid.isTrigger) solid.body->Wake();
    });
}

void Simulation::Step(Vec3 gravity, float seconds, Exemptions exempt) {
    exemptions = std::move(exempt);
    CatchUp();
    for (Body* body : bodies) body->BeforeSolver(gravity, seconds);
    // With 0 substeps allowed, Bullet takes a single step of just this length and doesn't
    // interpolate.
    world.stepSimulation(seconds, 0);
    for (Body* body : bodies) body->AfterSolver();
    CatchUp();
    FindTriggerPairs();
    notices.Deliver();
}

// Bullet's filter works on whole bodies, whose colliders may differ in layer, so each pair of
// colliders is judged here.
bool Simulation::Collide(const Solid& a, const Solid& b) const {
    const auto isExempt = [&](const Solid& one, const Solid& other) {
        return Contains(exemptions, Exemptions::value_type(one.body, other.body));
    };
    return Meeting(a.layer).Has(b.layer) && !isExempt(a, b) && !isExempt(b, a);
}

void Simulation::ReviewContacts() {
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        // Goes backwards because removal fills the gap with the last point, which has been looked
        // at by then.
        for (int i = manifold.getNumContacts() - 1; i >= 0; --i) {
            btManifoldPoint& point = manifold.getContactPoint(i);
            const Solid* a = SolidOf(*manifold.getBody0(), point.m_index0);
            const Solid* b = SolidOf(*manifold.getBody1(), point.m_index1);
            const btVector3 towardsA = point.m_normalWorldOnB;
            if (!a || !b || !Collide(*a, *b) || IsOnHiddenFace(*a, point.m_positionWorldOnA, -towardsA) ||
                IsOnHiddenFace(*b, point.m_positionWorldOnB, towardsA)) {
                manifold.removeContactPoint(i);
                continue;
            }
            // Frictions of 0.4 and 0.9 give 0.6, and a 0 on either side gives 0.
            point.m_combinedFriction = std::sqrt(SurfaceOf(*a).friction * SurfaceOf(*b).friction);
            point.m_combinedRestitution = std::max(SurfaceOf(*a).bounciness, SurfaceOf(*b).bounciness);
            if (point.getDistance() > kTouchDistance) continue;
            const btVector3 at = point.m_positionWorldOnB;
            // The solver has yet to run on these contacts, so listeners get the velocities from
            // before the impact.
            notices.NoteContact(*a, *b, From(at), From(towardsA), VelocityAt(*b, at) - VelocityAt(*a, at));
        }
    }
}

// What slides over a row of boxes sinks in a hair, and would catch on the side of the next. That side is covered by its
// neighbour, whose own contact does the work.
bool Simulation::IsOnHiddenFace(const Solid& solid, btVector3 point, btVector3 outward) const {
    constexpr float kLeastLean = 0.02f;
    constexpr float kProbeDepth = 0.02f;
    if (!solid.IsScenery() || solid.geometry->Source().kind != Shape::Kind::Box) return false;

    const Vec3 halfSize = solid.geometry->Source().halfSize;
    const Vec3 inner = glm::max(halfSize - kProbeDepth, 0.0f);
    // Kept 0.02 inside the box, so a contact on its very edge probes the neighbour's side and not
    // its rim.
    const Vec3 inside = glm::clamp(From(solid.WorldPose().invXform(point)), -inner, inner);
    const Vec3 normal = From(outward * solid.WorldPose().getBasis());
    bool hidden = false;
    for (int axis = 0; axis < 3 && !hidden; ++axis) {
        if (std::abs(normal[axis]) < kLeastLean) continue;
        Vec3 beyond = inside;
        // Half size 0.5, contact at local (0.5, 0.1, 0), normal +x: the probe is at (0.52, 0.1,
        // 0). An equal neighbour centred 1 further along x sees it at (-0.48, 0.1, 0), inside
        // itself, so the face is hidden.
        beyond[axis] = std::copysign(halfSize[axis] + kProbeDepth, normal[axis]);
        const btVector3 probe = solid.WorldPose() * To(beyond);
        // Nothing is hidden from above: what has sunk into the floor beside a wall must still be lifted out.
        if ((probe - solid.WorldPose() * To(inside)).normalized().y() > 0.9f) continue;
        VisitNear(tree, btDbvtVolume::FromCR(probe, 0), [&](const Solid& other) {
            if (!other.IsScenery() || other.geometry->Source().kind != Shape::Kind::Box) return;
            const Vec3 reach = other.geometry->Source().halfSize;
            hidden = hidden || Bounds{-reach, reach}.Contains(From(other.WorldPose().invXform(probe)));
        });
    }
    return hidden;
}

void Simulation::FindTriggerPairs() {
    for (const Solid* solid : movedSinceStep) {
        VisitNear(tree, solid->Volume(), [&](const Solid& other) {
            // Equal bodies cover the solid itself and also two solids that both have none.
            if (other.body == solid->body || !(other.isTrigger || solid->isTrigger)) return;
            // Two moved solids find each other twice. With serials 4 and 9, only the visit from 4
            // goes on.
            if (other.movedSinceStep && other.serial < solid->serial) return;
            if (Meeting(solid->layer).Has(other.layer) && solid->Overlaps(*other.geometry, other.WorldPose())) {
                notices.NoteOverlap(*solid, other);
            }
        });
    }
    // Must come before the flags are cleared, as it reads them.
    notices.KeepOverlapsAtRest();
    for (Solid* solid : std::exchange(movedSinceStep, {})) solid->movedSinceStep = false;
}

}  // namespace Engine::Bullet
