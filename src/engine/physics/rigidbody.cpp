/*
 * Turns forces, torques and explosions into immediate changes of velocity, and reads constraints
 * from content. Amounts of any mode are first reduced to an impulse, to which the simulated body
 * then gives its response. That body exists only from OnEnable to OnDisable; without it, forces
 * and torques do nothing, the centre of mass is the object's position and the body counts as
 * asleep.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet/body.h"

namespace Engine {
namespace {

/// What the amount comes to as an impulse.
Vec3 AsImpulse(Vec3 amount, ForceMode mode, float mass) {
    // With mass 2 and a step of 0.02, an amount of 10 becomes 0.2 as Force, 0.4 as Acceleration,
    // 10 as Impulse and 20 as VelocityChange. Modes that ignore mass multiply by it here so that
    // the response to the impulse cancels it.
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    const bool ignoresMass = mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
    return amount * (lasts ? Time().Step() : 1) * (ignoresMass ? mass : 1);
}

}  // namespace

void Codec<Constraints>::Read(Constraints& target, const Value& value, Reader& reader) {
    using enum Constraints;
    static const std::map<std::string, Constraints> kNames{
        {"None", None},
        {"FreezeAll", FreezeAll},
        {"FreezePosition", FreezePosition},
        {"FreezeRotation", FreezeRotation},
        {"FreezePositionX", FreezePositionX},
        {"FreezePositionY", FreezePositionY},
        {"FreezePositionZ", FreezePositionZ},
        {"FreezeRotationX", FreezeRotationX},
        {"FreezeRotationY", FreezeRotationY},
        {"FreezeRotationZ", FreezeRotationZ},
    };
    // Names add up from nothing, so X and Z of FreezePosition give 2 | 8 = 10, and an empty list
    // gives None. An unknown name stops the reading, with the names before it already applied.
    target = None;
    for (const Value& name : value.IsList() ? value.Items() : std::vector{value}) {
        if (!kNames.contains(name.AsString())) return reader.Expected(name, "a constraint such as FreezeRotationX");
        target = target | kNames.at(name.AsString());
    }
}

void RigidbodySettings::Describe(Description<RigidbodySettings>& self) {
    self.Field("mass", &RigidbodySettings::mass);
    self.Field("drag", &RigidbodySettings::drag);
    self.Field("angularDrag", &RigidbodySettings::angularDrag);
    self.Field("useGravity", &RigidbodySettings::useGravity);
    self.Field("isKinematic", &RigidbodySettings::isKinematic);
    self.Field("interpolation", &RigidbodySettings::interpolation);
    self.Field("collisionDetection", &RigidbodySettings::collisionDetection);
    self.Field("constraints", &RigidbodySettings::constraints);
}

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::Describe(Description<Rigidbody>& self) {
    self.Base<RigidbodySettings>();
}

void Rigidbody::OnEnable() {
    body = std::make_unique<Bullet::Body>(*this);
    // Colliders that were static or belonged to a body further up may now belong to this one.
    for (const Ref<Collider>& collider : Object().GetAllInChildren<Collider>()) collider->Changed();
}

void Rigidbody::OnDisable() {
    body.reset();
    // Enabled again, the body starts from rest.
    velocity = angularVelocity = {};
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (body) velocity += body->LinearResponse(AsImpulse(force, mode, mass));
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!body || isKinematic) return;
    // Mass 1 leaves mass out, since inertia is what resists turning. In the modes that ignore it,
    // the result is already a change of angular velocity and skips the body's response.
    const Vec3 impulse = AsImpulse(torque, mode, 1);
    angularVelocity +=
        mode == ForceMode::Force || mode == ForceMode::Impulse ? body->AngularResponse(impulse) : impulse;
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode) {
    AddForce(force, mode);
    // The torque is passed as an Impulse because AsImpulse has already applied the step and the
    // mass; passing `mode` on would apply the step twice.
    AddTorque(cross(point - CenterOfMass(), AsImpulse(force, mode, mass)), ForceMode::Impulse);
}

void Rigidbody::AddExplosionForce(float force, Vec3 center, float radius, float lift, ForceMode mode) {
    // Fades linearly: at distance 1 of radius 4 the strength is 0.75, and beyond the radius 0.
    // `lift` alters only the direction, not this distance.
    const float strength = radius > 0 ? Clamp01(1 - Distance(CenterOfMass(), center) / radius) : 1;
    const Vec3 away = Normalized(CenterOfMass() - (center - kUp * lift));
    // A body right at the lowered centre has no direction away from it and is thrown upwards.
    AddForce((away == Vec3(0) ? kUp : away) * force * strength, mode);
}

Vec3 Rigidbody::CenterOfMass() {
    return body ? body->CenterOfMass() : Position();
}

bool Rigidbody::IsSleeping() const {
    return !body || !body->IsAwake();
}

}  // namespace Engine

template class Registered<Engine::Rigidbody>;
