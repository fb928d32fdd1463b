/*
 * Measures how far the root has turned since the last frame, makes an opposite swing of it, and
 * eases the joint towards that swing or back to rest. It works in the late frame and adds the
 * swing to a stored or freshly read rest pose.
 */
#include "game/players/drag_behind_joint.h"

namespace Tarnwick {
namespace {

constexpr float kLeastTurn = 0.01f;

/// Whether the shorter way from the one yaw to the other is the rising one.
bool GetRotateDirection(Quat from, Quat to) {
    // From yaw 350 to yaw 10 the difference of -340 wraps to 20, so the way is rising.
    return Repeat(ToEuler(to).y - ToEuler(from).y, 360) <= 180;
}

}  // namespace

void DragBehindJoint::Describe(Description<DragBehindJoint>& self) {
    self.Field("rotationPower", &DragBehindJoint::rotationPower);
    self.Field("settleSpeed", &DragBehindJoint::settleSpeed);
    self.Field("tussleSpeed", &DragBehindJoint::tussleSpeed);
    self.Field("maxRotation", &DragBehindJoint::maxRotation);
    self.Field("rotDir", &DragBehindJoint::rotDir);
    self.Field("additive", &DragBehindJoint::additive);
}

void DragBehindJoint::OnCreate() {
    defaultRotation = Object().LocalEuler();
    lastRotation = Object().Root()->Rotation();
}

void DragBehindJoint::OnLateFrame() {
    // The pose must be read before the swing is written below. If nothing posed the joint in
    // between, the last swing would be taken for rest and pile up.
    if (additive) defaultRotation = Object().LocalEuler();
    const Quat rotation = Object().Root()->Rotation();
    const float turn = std::min(Angle(rotation, lastRotation), maxRotation);
    // The direction runs from the new rotation back to the old one, so the swing trails. A root
    // that goes from yaw 0 to 5 gives -5, and with a power of 10 a target of -50.
    const float deltaAngle = GetRotateDirection(rotation, lastRotation) ? turn : -turn;
    lastRotation = rotation;

    const bool turning = turn > kLeastTurn;
    const float target = turning ? Clamp(deltaAngle * rotationPower, -maxRotation, maxRotation) : 0;
    targetRotationAmount = Lerp(targetRotationAmount, target, Time().Delta() * (turning ? tussleSpeed : settleSpeed));
    Object().SetLocalEuler(defaultRotation + rotDir * targetRotationAmount);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::DragBehindJoint>;
