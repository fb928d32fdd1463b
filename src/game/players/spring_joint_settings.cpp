/*
 * Turns stored values into a spring joint between two objects. Both forms of AddTo fill the joint
 * in the callback that they give to Add: first the shared values through ApplySettingsTo, then the
 * connected body. The longer form also sets the anchors itself.
 */
#include "game/players/spring_joint_settings.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"

namespace Tarnwick {

void SpringJointSettings::Describe(Description<SpringJointSettings>& self) {
    self.Field("damper", &SpringJointSettings::damper);
    self.Field("tolerance", &SpringJointSettings::tolerance);
    self.Field("spring", &SpringJointSettings::spring);
    self.Field("minDistance", &SpringJointSettings::minDistance);
    self.Field("maxDistance", &SpringJointSettings::maxDistance);
    self.Field("enableCollision", &SpringJointSettings::enableCollision);
    self.Field("autoConfigureConnectedAnchor", &SpringJointSettings::autoConfigureConnectedAnchor);
    self.Field("breakForce", &SpringJointSettings::breakForce);
    self.Field("breakTorque", &SpringJointSettings::breakTorque);
}

void SpringJointSettings::ApplySettingsTo(SpringJoint& joint) const {
    joint.damper = damper;
    joint.tolerance = tolerance;
    joint.spring = spring;
    joint.minDistance = minDistance;
    joint.maxDistance = maxDistance;
    joint.enableCollision = enableCollision;
    joint.autoConfigureConnectedAnchor = autoConfigureConnectedAnchor;
}

Ref<SpringJoint> SpringJointSettings::AddTo(SceneObject& owner, Ref<Rigidbody> target) const {
    return owner.Add<SpringJoint>([&](SpringJoint& joint) {
        ApplySettingsTo(joint);
        joint.connectedBody = target;
    });
}

Ref<SpringJoint> SpringJointSettings::AddTo(SceneObject& owner, Ref<Rigidbody> target, Vec3 ownerPoint,
                                            Vec3 targetPoint) const {
    return owner.Add<SpringJoint>([&](SpringJoint& joint) {
        ApplySettingsTo(joint);
        joint.connectedBody = target;
        // Has to follow ApplySettingsTo, which would otherwise set the flag back to the stored
        // value, true by default.
        joint.autoConfigureConnectedAnchor = false;
        // Height is dropped in world space, before the change to local space: (3, 1.2, 5) becomes
        // (3, 0, 5) and is then converted. The target must not be null here, since its object does
        // the same for its own point.
        joint.anchor = owner.ToLocal(WithY(ownerPoint, 0));
        joint.connectedAnchor = target->Object().ToLocal(WithY(targetPoint, 0));
    });
}

}  // namespace Tarnwick
