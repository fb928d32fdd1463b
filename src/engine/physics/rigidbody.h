#pragma once

#include "engine/scene/component.h"

namespace Engine {

namespace Bullet {
class Body;
}

/// World axes along or about which a body can't move. Content writes one name or a list of them.
enum class Constraints {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezePosition = 14,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr Constraints operator|(Constraints a, Constraints b) {
    return static_cast<Constraints>(static_cast<int>(a) | static_cast<int>(b));
}

template <>
struct Codec<Constraints> {
    static void Read(Constraints& target, const Value& value, Reader& reader);
};

/// `Force` and `Acceleration` act for one step.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// What a body is apart from its motion. Any of it may be changed at any time.
struct RigidbodySettings {
    enum class Interpolation { None, Interpolate };
    /// A `Continuous` body doesn't pass through static things however fast it is.
    enum class CollisionDetection { Discrete, Continuous };

    float mass = 1;
    float drag = 0;  ///< Per second: at 1 a body loses about two thirds of its speed in a second.
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;  ///< Moved by its transform alone.
    Interpolation interpolation = Interpolation::Interpolate;
    CollisionDetection collisionDetection = CollisionDetection::Discrete;
    Constraints constraints = Constraints::None;

    static void Describe(Description<RigidbodySettings>& self);
    bool operator==(const RigidbodySettings&) const = default;
};

/// Lets physics move its object, with the colliders on and below it as one shape. Setting the transform teleports the
/// body and keeps its velocity.
class Rigidbody final : public Component, public RigidbodySettings {
public:
    Vec3 velocity;
    Vec3 angularVelocity;  ///< Radians a second, about world axes.

    Rigidbody();
    ~Rigidbody() override;
    static void Describe(Description<Rigidbody>& self);

    RigidbodySettings& Settings() { return *this; }

    /// These change the velocities at once, and do nothing to a kinematic body.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 point, ForceMode mode = ForceMode::Force);
    /// Away from `center`, fading to nothing at `radius` unless that is 0. `lift` lowers the centre, to throw upwards.
    void AddExplosionForce(float force, Vec3 center, float radius, float lift = 0, ForceMode mode = ForceMode::Force);

    Vec3 CenterOfMass();
    bool IsSleeping() const;

private:
    friend class Bullet::Body;

    void OnEnable() override;
    void OnDisable() override;
    bool IsRemovedAtOnce() const override { return true; }

    std::unique_ptr<Bullet::Body> body;
};

}  // namespace Engine
