/*
 * Keeps a Bullet rigid body in step with the engine's Rigidbody component. The compound shape
 * exists exactly while the body is in Bullet's world; a new solid part takes it down, and the next
 * use builds it again. Around each step, settings, pose and velocity go to Bullet before the
 * solver and the results come back after it. The places before and after the step reveal moves
 * made from outside and give the ends for interpolation. Bullet's pose is that of the centre of
 * mass, so it is shifted by `massCenter` in both directions.
 */
#include "engine/physics/bullet/body.h"

#include "engine/physics/bullet/simulation.h"
#include "engine/physics/physics.h"

namespace Engine::Bullet {
namespace {

// Bullet takes a mass of zero for a static body, and the response methods divide by the mass.
constexpr float kLeastMass = 1e-4f;
constexpr float kFastestSpeed = 200;
constexpr float kFastestSpin = 12;  ///< Radians a second.
constexpr float kSleepSpeed = 0.04f;
constexpr float kSleepSpin = 0.08f;

// The product of the half sizes is an eighth of the box, which is enough because only ratios are
// used. The lower bound gives a flat solid some weight and keeps the total above zero.
float VolumeOf(const Solid& solid) {
    const Vec3 size = glm::max(solid.geometry->Source().halfSize, 1e-3f);
    return size.x * size.y * size.z;
}

}  // namespace

Body::Body(Rigidbody& owner) : owner(owner), rigid(0, nullptr, nullptr), simulation(Physics().Simulation()) {
    rigid.setUserPointer(this);
    // Gravity is added in `BeforeSolver` instead, where each body can opt out of it.
    rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    rigid.setSleepingThresholds(kSleepSpeed, kSleepSpin);
    simulation.bodies.push_back(this);
}

Body::~Body() {
    // Comes before the solids are told, because it still asks the parts for their volumes.
    Dismantle();
    for (Solid* solid : solids) solid->LoseBody();
    std::erase(simulation.bodies, this);
}

void Body::Take(Solid& solid) {
    solids.push_back(&solid);
    if (!solid.isTrigger) Dismantle();
}

void Body::Drop(Solid& solid) {
    std::erase(solids, &solid);
}

void Body::Dismantle() {
    if (!compound) return;
    // The world must let go of the body before its shape is destroyed.
    simulation.world.removeRigidBody(&rigid);
    for (const Solid* part : parts) simulation.WakeAround(part->Volume());
    compound.reset();
    parts.clear();
}

void Body::Assemble() {
    simulation.CatchUp();
    if (compound) return;
    std::ranges::copy_if(solids, std::back_inserter(parts), [](const Solid* solid) { return !solid->isTrigger; });

    float volume = 0;
    massCenter = {};
    LayerMask layers, meeting;
    for (const Solid* part : parts) {
        volume += VolumeOf(*part);
        // A running mean weighted by volume. Volumes 1 and 3 at x = 0 and x = 4 give 0 after the
        // first part, then 0 + 4 * 3/4 = 3.
        massCenter += (From(part->poseInBody.getOrigin()) - massCenter) * (VolumeOf(*part) / volume);
        layers = layers | part->layer;
        meeting = meeting | simulation.Meeting(part->layer);
    }
    compound = std::make_unique<btCompoundShape>(false);
    // Bullet takes the shape's origin for the centre of mass, so the parts are shifted to put it
    // there.
    for (const Solid* part : parts)
        compound->addChildShape(Pose(-massCenter) * part->poseInBody, part->geometry->Get());
    // Computed for a mass of 1 and multiplied later, so a new mass needs no new shape. Without
    // parts it stays at 1 on each axis.
    btVector3 inertia(1, 1, 1);
    if (!parts.empty()) compound->calculateLocalInertia(1, inertia);
    unitInertia = From(inertia);

    rigid.setCollisionShape(compound.get());
    // The pose goes first because the inertia tensor depends on the rotation. The mass must be set
    // before the body is added, as Bullet then sorts it as static or moving.
    rigid.setCenterOfMassTransform(ObjectPose() * Pose(massCenter));
    ApplySettings();
    simulation.world.addRigidBody(&rigid, layers.Bits(), meeting.Bits());
    Teleport();
}

void Body::ApplySettings() {
    applied = owner;
    // To Bullet a kinematic body is a static one that we move.
    const float mass = owner.isKinematic ? 0 : std::max(owner.mass, kLeastMass);
    rigid.setMassProps(mass, To(unitInertia * mass));
    rigid.setLinearFactor(To(Freedom(Constraints::FreezePositionX)));
    rigid.setAngularFactor(To(Freedom(Constraints::FreezeRotationX)));
    rigid.updateInertiaTensor();
    Wake();
}

void Body::Teleport() {
    // Accepts the present place as known, so that the next step doesn't take it for another move.
    afterStep = CurrentPlace();
    for (const Solid* part : parts) simulation.WakeAround(part->Volume());
    rigid.setCenterOfMassTransform(ObjectPose() * Pose(massCenter));
    simulation.world.updateSingleAabb(&rigid);
    Wake();
}

Vec3 Body::Freedom(Constraints xFlag) const {
    // The division moves the x flag down to bit 0, which relies on y and z having the next two
    // bits. If the x flag were 2, constraints of 4 would give 2, which freezes y.
    const int frozen = static_cast<int>(owner.constraints) / static_cast<int>(xFlag);
    return owner.isKinematic ? Vec3(0) : Vec3(!(frozen & 1), !(frozen & 2), !(frozen & 4));
}

Vec3 Body::CenterOfMass() {
    Assemble();
    return From(ObjectPose() * To(massCenter));
}

Vec3 Body::LinearResponse(Vec3 impulse) const {
    return impulse * Freedom(Constraints::FreezePositionX) / std::max(owner.mass, kLeastMass);
}

Vec3 Body::AngularResponse(Vec3 angularImpulse) {
    Assemble();
    const Quat rotation = owner.Object().Rotation();
    const Vec3 freedom = Freedom(Constraints::FreezeRotationX);
    // Inertia is kept along the body's own axes, so the impulse is turned into them and the result
    // back. Unequal inertia can bring back spin about a frozen axis, hence the second use of
    // `freedom`.
    const Vec3 local =
        Inverse(rotation) * (angularImpulse * freedom) / (unitInertia * std::max(owner.mass, kLeastMass));
    return rotation * local * freedom;
}

void Body::BeforeSolver(Vec3 gravity, float step) {
    // Bullet sorts bodies into static and moving ones when they are added, so this change needs a
    // rebuild, while other settings can be applied in place.
    if (applied.isKinematic != owner.isKinematic) Dismantle();
    Assemble();
    if (applied != owner.Settings()) ApplySettings();
    if (CurrentPlace() != afterStep) Teleport();
    // Taken after a possible teleport, so that neither interpolation nor the scenery check sweeps
    // across the jump.
    beforeStep = afterStep;

    if (!IsFinite(owner.velocity) || !IsFinite(owner.angularVelocity)) {
        Log::Error(owner, "A velocity that is not finite was dropped.");
        owner.velocity = owner.angularVelocity = {};
    }
    // A sleeping body's velocity is zeroed after each step, so any other value was set from
    // outside and must wake it.
    if (!rigid.isActive() && (owner.velocity != Vec3(0) || owner.angularVelocity != Vec3(0))) Wake();
    Vec3 velocity = owner.velocity;
    if (IsAwake() && owner.useGravity) velocity += gravity * step;
    // Dividing, rather than subtracting a share, keeps strong drag from reversing the motion: drag
    // 100 at a step of 0.02 leaves a third of the speed.
    velocity *= Freedom(Constraints::FreezePositionX) / (1 + std::max(owner.drag, 0.0f) * step);
    const Vec3 spin =
        owner.angularVelocity * Freedom(Constraints::FreezeRotationX) / (1 + std::max(owner.angularDrag, 0.0f) * step);
    rigid.setLinearVelocity(To(ClampLength(velocity, kFastestSpeed)));
    rigid.setAngularVelocity(To(ClampLength(spin, kFastestSpin)));
}

void Body::AfterSolver() {
    owner.velocity = IsAwake() ? From(rigid.getLinearVelocity()) : Vec3();
    owner.angularVelocity = IsAwake() ? From(rigid.getAngularVelocity()) : Vec3();
    if (!IsAwake()) return;
    // Must come before the pose is read, because it may correct Bullet's transform.
    if (owner.collisionDetection == RigidbodySettings::CollisionDetection::Continuous) StopAtScenery();

    const btTransform pose = rigid.getWorldTransform() * Pose(-massCenter);
    owner.Object().SetPose(From(pose.getOrigin()), From(pose.getRotation()));
    // Read back from the object, so that rounding on the way there doesn't pass for a move from
    // outside.
    afterStep = CurrentPlace();
}

/// If the centre of mass has crossed a surface in this step, takes the body back to just before it.
void Body::StopAtScenery() {
    if (parts.empty()) return;
    const Vec3 from = beforeStep.position + beforeStep.rotation * massCenter;
    const Vec3 way = From(rigid.getWorldTransform().getOrigin()) - from;
    const Vec3 halfSize = parts.front()->geometry->Source().halfSize;
    const float thickness = std::min({halfSize.x, halfSize.y, halfSize.z});
    // A way shorter than the first part's smallest half size is left to the solver.
    if (Length(way) < thickness) return;

    for (const Hit& hit :
         Physics().RaycastAll(from, way, Length(way), {simulation.Meeting(parts.front()->layer), Triggers::Ignore})) {
        // Colliders that belong to a body are passed over; only fixed scenery stops the body here.
        if (hit.collider->AttachedBody()) continue;
        // With a thickness of 0.2 and a hit at 1.5, the centre ends 1.4 along the way. It is never
        // put behind its start.
        rigid.getWorldTransform().setOrigin(To(from + Normalized(way) * std::max(hit.distance - thickness / 2, 0.0f)));
        return;
    }
}

void Body::ShowBetweenSteps(float fraction) {
    if (owner.interpolation == RigidbodySettings::Interpolation::None) return;
    // An object that was moved since the step keeps its new pose, which blending would overwrite.
    if (beforeStep == afterStep || CurrentPlace() != afterStep || owner.isKinematic) return;
    SceneObject& object = owner.Object();
    // The true local pose, which `StopShowing` must restore before the next step; otherwise the
    // blended one would pass for a teleport.
    hiddenLocalPlace = {object.LocalPosition(), object.LocalRotation()};
    object.SetPose(Lerp(beforeStep.position, afterStep.position, fraction),
                   Lerp(beforeStep.rotation, afterStep.rotation, fraction));
}

void Body::StopShowing() {
    // Emptied as it is read, so a call with nothing shown changes nothing. The scale is left as it
    // is now.
    if (const auto place = std::exchange(hiddenLocalPlace, {})) {
        owner.Object().SetLocalPose(place->position, place->rotation, owner.Object().LocalScale());
    }
}

}  // namespace Engine::Bullet
