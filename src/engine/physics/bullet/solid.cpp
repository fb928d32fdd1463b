/*
 * Keeps a collider's place in Bullet's world and in the query tree up to date. Changes are merely
 * noted and queued; CatchUp later settles the grouping, then the shape, then the pose. The solid
 * ends up as a trigger, found in the tree alone, as part of a body's compound, or as scenery that
 * is a Bullet object of its own. Withdraw precedes each change of shape or group there.
 */
#include "engine/physics/bullet/solid.h"

#include "engine/physics/bullet/body.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/physics.h"

namespace Engine::Bullet {
namespace {

/// Rounding makes a collider seem to shift within its moving body; only more than this re-forms the body.
constexpr float kShiftTolerance = 1e-3f;

bool IsNear(const btTransform& a, const btTransform& b) {
    for (int row = 0; row < 3; ++row) {
        if (a.getBasis()[row].distance(b.getBasis()[row]) > kShiftTolerance) return false;
    }
    return a.getOrigin().distance(b.getOrigin()) <= kShiftTolerance;
}

}  // namespace

Solid::Solid(Collider& collider) : collider(collider), simulation(Physics().Simulation()) {
    serial = simulation.NextSerial();
    object.setUserPointer(this);
    // Bullet skips pairs in which neither side is active, so bodies asleep on scenery cost no
    // contact search.
    object.setActivationState(ISLAND_SLEEPING);
    NoteChanged();
}

Solid::~Solid() {
    Withdraw();
    if (body) body->Drop(*this);
    if (leaf) simulation.tree.remove(leaf);
    simulation.Forget(*this, moved);
}

void Solid::NoteMoved() {
    if (!std::exchange(moved, true)) simulation.AwaitCatchUp(*this);
}

void Solid::NoteChanged() {
    changed = true;
    NoteMoved();
}

void Solid::LoseBody() {
    body = nullptr;
    serial = simulation.NextSerial();
    NoteChanged();
}

void Solid::CatchUp() {
    moved = false;
    if (std::exchange(changed, false)) Regroup();
    if (const Shape shape = collider.WorldShape(); !geometry || !geometry->Matches(shape)) {
        // Bullet mustn't hold the old shape when emplace destroys it.
        Withdraw();
        object.setCollisionShape(geometry.emplace(shape).Get());
    }

    // Wakes what rested at the old place; the end of the method does so for the new one.
    if (isScenery) simulation.WakeAround(Volume());
    object.setWorldTransform(Pose(collider.WorldCenter(), collider.Object().Rotation()));
    btDbvtVolume volume = geometry->VolumeAt(WorldPose());
    if (leaf) {
        simulation.tree.update(leaf, volume);
    } else {
        leaf = simulation.tree.insert(volume, this);
    }

    if (isTrigger) return;
    if (body) {
        // Stays the same while the collider moves along with its body, so plain motion doesn't
        // rebuild the compound.
        const btTransform pose = body->ObjectPose().inverseTimes(WorldPose());
        if (IsNear(pose, poseInBody)) return;
        poseInBody = pose;
        return body->Dismantle();
    }
    if (std::exchange(isScenery, true)) {
        simulation.world.updateSingleAabb(&object);
    } else {
        simulation.world.addCollisionObject(&object, LayerMask(layer).Bits(), simulation.Meeting(layer).Bits());
    }
    simulation.WakeAround(volume);
}

void Solid::Regroup() {
    const Ref<Rigidbody> owner = collider.AttachedBody();
    // A mesh never joins a body, even if its collider is attached to one.
    const bool canMove = collider.WorldShape().kind != Shape::Kind::Mesh;
    Body* const newBody = owner && canMove ? Body::Of(*owner) : nullptr;
    const Layer newLayer = collider.Object().GetLayer();
    if (newBody == body && newLayer == layer && collider.IsTrigger() == isTrigger) return;

    // Reads the old `body` and `isTrigger`, so it must run before they are replaced.
    Withdraw();
    // Without geometry this is the first grouping, and the serial from the constructor is still
    // fresh. A new layer alone keeps the serial.
    if (geometry && (newBody != body || collider.IsTrigger() != isTrigger)) serial = simulation.NextSerial();
    if (body) body->Drop(*this);
    body = newBody;
    layer = newLayer;
    isTrigger = collider.IsTrigger();
    if (body) body->Take(*this);
}

/// Makes Bullet let go of its shape.
void Solid::Withdraw() {
    if (body && !isTrigger) body->Dismantle();
    if (!std::exchange(isScenery, false)) return;
    simulation.world.removeCollisionObject(&object);
    simulation.WakeAround(Volume());
}

}  // namespace Engine::Bullet
