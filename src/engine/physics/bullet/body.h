#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/physics/bullet/solid.h"

namespace Engine::Bullet {

/// An enabled rigid body's place in the simulation. The component holds the truth: each step copies it into Bullet and
/// the outcome back.
class Body {
public:
    explicit Body(Rigidbody& owner);
    ~Body();
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;

    static Body* Of(Rigidbody& owner) { return owner.body.get(); }

    void Take(Solid& solid);
    void Drop(Solid& solid);
    /// Leaves Bullet's world until the next step builds the compound anew.
    void Dismantle();
    /// The collider that is this child of the compound.
    Solid* Part(int index) const { return HasIndex(parts, index) ? parts[index] : nullptr; }

    btTransform ObjectPose() const { return Pose(owner.Position(), owner.Object().Rotation()); }
    Vec3 CenterOfMass();
    /// The changes of velocity and of angular velocity that an impulse and an angular impulse make.
    Vec3 LinearResponse(Vec3 impulse) const;
    Vec3 AngularResponse(Vec3 angularImpulse);

    bool IsAwake() const { return !owner.isKinematic && rigid.isActive(); }
    void Wake() { rigid.activate(true); }

    void BeforeSolver(Vec3 gravity, float step);
    void AfterSolver();

    /// Shows it part of the way through its last step, and puts it back.
    void ShowBetweenSteps(float fraction);
    void StopShowing();

    Rigidbody& owner;
    btRigidBody rigid;

private:
    struct Place {
        Vec3 position;
        Quat rotation;

        bool operator==(const Place&) const = default;
    };

    Place CurrentPlace() const { return {owner.Position(), owner.Object().Rotation()}; }
    void Assemble();
    void ApplySettings();
    void Teleport();
    void StopAtScenery();
    /// 1 for each free axis, from the given x flag on.
    Vec3 Freedom(Constraints xFlag) const;

    Simulation& simulation;
    std::vector<Solid*> solids;
    std::vector<Solid*> parts;  ///< Those that aren't triggers, as the compound has them.
    std::unique_ptr<btCompoundShape> compound;
    Vec3 massCenter;      ///< From its object's pivot, along its object's axes.
    Vec3 unitInertia{1};  ///< For a mass of 1.
    RigidbodySettings applied;
    Place beforeStep;
    Place afterStep;
    std::optional<Place> hiddenLocalPlace;
};

}  // namespace Engine::Bullet
