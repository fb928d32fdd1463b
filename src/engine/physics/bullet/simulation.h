#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/notices.h"

namespace Engine::Bullet {

/// Bullet's world for what is solid, and a tree of all colliders for queries and triggers.
class Simulation {
public:
    Simulation();

    uint64_t NextSerial() { return ++lastSerial; }
    LayerMask Meeting(Layer layer) const { return meeting[layer.Index()]; }

    void AwaitCatchUp(Solid& solid) { behind.push_back(&solid); }
    void Forget(Solid& solid, bool isBehind);
    void CatchUp();

    /// Which solids a query is after: those of these layers, triggers only if asked for.
    struct Sought {
        LayerMask layers = LayerMask::All();
        bool triggers = true;

        bool Has(const Solid& solid) const { return layers.Has(solid.layer) && (triggers || !solid.isTrigger); }
    };

    /// Those sought whose bounds reach into the volume, by serial.
    std::vector<Solid*> Near(const btDbvtVolume& volume, Sought sought) const;
    /// Those sought whose bounds come within `reach` on each axis of the segment, by serial: what a box of that half
    /// size may meet as it moves along it. A long cast then visits the few solids near its path, not all in the box
    /// around it.
    std::vector<Solid*> AlongSegment(const btVector3& from, const btVector3& to, const btVector3& reach,
                                     Sought sought) const;
    /// Sleepers would hover where their support has gone.
    void WakeAround(btDbvtVolume volume) const;

    /// Bodies that don't collide with each other in this step.
    using Exemptions = std::vector<std::pair<const Body*, const Body*>>;
    void Step(Vec3 gravity, float seconds, Exemptions exempt);

private:
    /// Lets us go through the contacts between their finding and their solving.
    struct DynamicsWorld final : btDiscreteDynamicsWorld {
        using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
        void performDiscreteCollisionDetection() override;

        std::function<void()> afterDetection;
    };

    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    void ReviewContacts();
    bool Collide(const Solid& a, const Solid& b) const;
    bool IsOnHiddenFace(const Solid& solid, btVector3 point, btVector3 outward) const;
    void FindTriggerPairs();

    /// Bullet sets aside room for 4,096 contacts and their algorithms up front, some 4 MB; a level has a few hundred
    /// at most, and those beyond the room are allocated one by one.
    static btDefaultCollisionConstructionInfo Room() {
        btDefaultCollisionConstructionInfo room;
        room.m_defaultMaxPersistentManifoldPoolSize = 1024;
        room.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return room;
    }

    btDefaultCollisionConfiguration configuration{Room()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;

    std::array<LayerMask, Layer::kMost> meeting;
    std::vector<Solid*> behind;
    std::vector<Solid*> movedSinceStep;
    Exemptions exemptions;
    Notices notices;
    uint64_t lastSerial = 0;
    /// Kept from one segment to the next, as the tree's walk along a ray expects, rather than made for each.
    mutable btAlignedObjectArray<const btDbvtNode*> segmentStack;

public:
    DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btDbvt tree;
    std::vector<Body*> bodies;
};

}  // namespace Engine::Bullet
