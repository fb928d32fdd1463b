#pragma once

#include "engine/physics/bullet/geometry.h"

namespace Engine::Bullet {

class Simulation;

/// An enabled collider's place in the simulation. Changes are noted when they happen and caught up with by the next
/// query or step.
class Solid {
public:
    explicit Solid(Collider& collider);
    ~Solid();
    Solid(const Solid&) = delete;
    Solid& operator=(const Solid&) = delete;

    static Solid* Of(Collider& collider) { return collider.solid.get(); }

    void NoteMoved();
    /// Its body, layer or trigger switch may be another.
    void NoteChanged();
    void CatchUp();
    /// Its body is going.
    void LoseBody();

    const btTransform& WorldPose() const { return object.getWorldTransform(); }
    const btDbvtVolume& Volume() const { return leaf->volume; }
    bool Overlaps(const Geometry& other, const btTransform& pose) const {
        return geometry->Overlaps(WorldPose(), other, pose);
    }
    /// It has neither a body nor the trigger switch.
    bool IsScenery() const { return isScenery; }

    Collider& collider;
    std::optional<Geometry> geometry;
    btCollisionObject object;  ///< In Bullet's world only for scenery.
    Body* body = nullptr;
    btTransform poseInBody = btTransform::getIdentity();  ///< Relative to the body's object.
    Layer layer;
    bool isTrigger = false;
    /// Rises with each enabling and each change of body, which thus end its pairs without notice.
    uint64_t serial;
    bool movedSinceStep = false;

private:
    void Regroup();
    void Withdraw();

    Simulation& simulation;
    btDbvtNode* leaf = nullptr;
    bool isScenery = false;
    bool moved = false;
    bool changed = false;
};

}  // namespace Engine::Bullet
