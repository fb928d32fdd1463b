/*
 * Pulls or pushes two bodies when the distance between their anchors leaves its slack range. The
 * physics step calls Pull before the solver; it measures both ends, solves for one force and
 * applies it to them in opposite directions. Velocities change at once, so a joint pulled later in
 * the same step already sees the effect.
 */
#include "engine/physics/spring_joint.h"

#include "engine/physics/bullet/body.h"

namespace Engine {
namespace {

/// One end of the spring.
struct End {
    End(Rigidbody& body, Vec3 point) : body(body), point(point), lever(point - body.CenterOfMass()) {}

    Vec3 Velocity() const { return body.velocity + cross(body.angularVelocity, lever); }

    /// Turns an impulse at the point into the velocity that it gives the point.
    Mat3 Give() const {
        // Needs a simulated body, which Pull checks before it makes an End.
        Bullet::Body& simulated = *Bullet::Body::Of(body);
        const auto along = [&](Vec3 axis) {
            // The impulse moves the whole body and also spins it about its centre of mass; the
            // second cross product turns that spin into motion of the point.
            return simulated.LinearResponse(axis) + cross(simulated.AngularResponse(cross(lever, axis)), lever);
        };
        return {along(kRight), along(kUp), along(kForward)};
    }

    Rigidbody& body;
    Vec3 point;
    Vec3 lever;
};

}  // namespace

void SpringJoint::Describe(Description<SpringJoint>& self) {
    self.Field("connectedBody", &SpringJoint::connectedBody);
    self.Field("anchor", &SpringJoint::anchor);
    self.Field("connectedAnchor", &SpringJoint::connectedAnchor);
    self.Field("autoConfigureConnectedAnchor", &SpringJoint::autoConfigureConnectedAnchor);
    self.Field("spring", &SpringJoint::spring);
    self.Field("damper", &SpringJoint::damper);
    self.Field("minDistance", &SpringJoint::minDistance);
    self.Field("maxDistance", &SpringJoint::maxDistance);
    self.Field("tolerance", &SpringJoint::tolerance);
    self.Field("enableCollision", &SpringJoint::enableCollision);
    self.Field("breakForce", &SpringJoint::breakForce);
    self.Field("breakTorque", &SpringJoint::breakTorque);
}

void SpringJoint::Pull(float step) {
    const Ref<Rigidbody> ownBody = Get<Rigidbody>();
    if (!ownBody || !connectedBody || !Bullet::Body::Of(*ownBody) || !Bullet::Body::Of(*connectedBody)) return;
    const End own(*ownBody, Object().ToWorld(anchor));
    // Happens only on the first Pull that finds both bodies simulated, so the anchor stays where
    // the two were then. Switching the option on later has no effect.
    if (!std::exchange(anchored, true) && autoConfigureConnectedAnchor)
        connectedAnchor = connectedBody->Object().ToLocal(own.point);
    const End other(*connectedBody, connectedBody->Object().ToWorld(connectedAnchor));

    const float length = Distance(own.point, other.point);
    // With distances 1 to 2 and tolerance 0.1, a length of 2.5 gives 0.4, 0.5 gives -0.4, and 0.9
    // to 2.1 gives 0, where even the damper rests.
    const float stretch = length - Clamp(length, minDistance - tolerance, maxDistance + tolerance);
    if (stretch == 0) return;

    // The force is taken at the end of the step, not its beginning, which is what keeps a stiff spring calm.
    const Vec3 direction = Normalized(other.point - own.point);
    // A taut spring also resists sideways, the more so the shorter its slack.
    const Mat3 lengthwise = glm::outerProduct(direction, direction);
    const Mat3 sideways = (Mat3(1) - lengthwise) * (stretch > 0 ? stretch / length : 0);
    const Mat3 resistance = (lengthwise + sideways) * (damper + step * spring);
    // The force itself changes the velocities that it depends on, hence the inverse. For spring
    // 100, no damper, step 0.02, stretch 1 and two resting bodies of mass 1 pulled at their
    // centres, it is 100 / (1 + 0.02 * 2 * 2), about 92.6.
    const Vec3 force = glm::inverse(Mat3(1) + step * resistance * (own.Give() + other.Give())) *
                       (direction * (spring * stretch) + resistance * (other.Velocity() - own.Velocity()));

    // Checked before anything is applied, so the force that breaks the joint moves neither body.
    // The torque is the one about the connected body's centre of mass.
    if (Length(force) > breakForce || Length(cross(other.lever, force)) > breakTorque) return Remove();
    // Force mode multiplies by Time().Step(), so `step` must be that same value.
    own.body.AddForceAtPosition(force, own.point);
    other.body.AddForceAtPosition(-force, other.point);
}

}  // namespace Engine

template class Registered<Engine::SpringJoint>;
