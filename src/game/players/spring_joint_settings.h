#pragma once

#include <limits>

#include "game/core/prelude.h"

namespace Engine {
class Rigidbody;
class SpringJoint;
}  // namespace Engine

namespace Tarnwick {

/// The values of a spring joint that is yet to be made.
struct SpringJointSettings {
    static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

    float damper = 0.05f;
    float tolerance = 0.01f;
    float spring = 1000;
    float minDistance = 0;
    float maxDistance = 0.1f;
    bool enableCollision = true;
    bool autoConfigureConnectedAnchor = true;
    float breakForce = kUnbreakable;
    float breakTorque = kUnbreakable;

    static void Describe(Description<SpringJointSettings>& self);

    /// All but the break values.
    void ApplySettingsTo(SpringJoint& joint) const;
    Ref<SpringJoint> AddTo(SceneObject& owner, Ref<Rigidbody> target) const;
    /// Anchors the joint at two points of the world, both taken down to the floor.
    Ref<SpringJoint> AddTo(SceneObject& owner, Ref<Rigidbody> target, Vec3 ownerPoint, Vec3 targetPoint) const;
};

}  // namespace Tarnwick
