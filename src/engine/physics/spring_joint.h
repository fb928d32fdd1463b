#pragma once

#include <limits>

#include "engine/physics/rigidbody.h"

namespace Engine {

/// A spring between a point of its object's body and a point of another. It is slack between its two distances, is
/// stable at any stiffness, and does nothing while either body is missing.
class SpringJoint final : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vec3 anchor;           ///< In its own object's space.
    Vec3 connectedAnchor;  ///< In the connected body's.
    /// The joint's first step puts `connectedAnchor` where `anchor` then is.
    bool autoConfigureConnectedAnchor = true;
    float spring = 10;
    float damper = 0.2f;
    float minDistance = 0;
    float maxDistance = 0;
    float tolerance = 0.025f;  ///< Further slack beyond both distances.
    bool enableCollision = false;
    /// A harder pull, or one that twists the other body more, removes the joint.
    float breakForce = std::numeric_limits<float>::infinity();
    float breakTorque = std::numeric_limits<float>::infinity();

    static void Describe(Description<SpringJoint>& self);

private:
    friend class PhysicsService;

    bool IsRemovedAtOnce() const override { return true; }
    void Pull(float step);

    bool anchored = false;
};

}  // namespace Engine
