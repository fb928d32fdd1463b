/*
 * Bends each arm in two turns: the upper bone swings until the elbow stands where both bone
 * lengths fit between shoulder and target, then the lower bone swings the hand towards the target.
 * The arms are found once, on creation. OnFrame and OnDisable take the bends back, and OnLateFrame
 * puts them on anew.
 */
#include "engine/animation/two_hand_ik.h"

namespace Engine {

void TwoHandIK::Describe(Description<TwoHandIK>& solver) {
    solver.Field("blendTime", &TwoHandIK::blendTime);
    solver.Field("elbowDirection", &TwoHandIK::elbowDirection);
}

void TwoHandIK::OnCreate() {
    leftArm = FindArm("L");
    rightArm = FindArm("R");
}

TwoHandIK::Arm TwoHandIK::FindArm(const std::string& side) const {
    Arm arm;
    arm.upper.node = Object().FindBelow("Arm" + side);
    if (arm.upper.node) arm.lower.node = arm.upper.node->FindBelow("Forearm" + side);
    if (arm.lower.node) arm.hand = arm.lower.node->FindBelow("Hand" + side);
    return arm;
}

void TwoHandIK::OnLateFrame() {
    Reach(leftArm, left, elbowDirection * Vec3(-1, 1, 1));
    Reach(rightArm, right, elbowDirection);
}

void TwoHandIK::Reach(Arm& arm, const Hand& goal, Vec3 localElbowDirection) const {
    // With a blendTime of 0.1 and a frame of 0.02 s the step is 0.2, so a full change takes five
    // frames. Without a blend time the step of 1 spans the whole range at once.
    arm.weight = MoveTowards(arm.weight, Clamp01(goal.weight), blendTime > 0 ? Time().Delta() / blendTime : 1);
    if (arm.weight == 0 || !arm.hand) return;

    const Vec3 shoulder = arm.upper.node->Position();
    const Vec3 posedElbow = arm.lower.node->Position();
    const float upperLength = Distance(shoulder, posedElbow);
    const float lowerLength = Distance(posedElbow, arm.hand->Position());
    const Vec3 heading = Normalized(goal.target - shoulder);
    const float reach = std::min(Distance(shoulder, goal.target), upperLength + lowerLength);
    if (heading == Vec3(0) || reach == 0) return;

    // The elbow lies on the circle where spheres about shoulder and target meet.
    const float along = (upperLength * upperLength - lowerLength * lowerLength + reach * reach) / (2 * reach);
    // Bones of 3 and 4 with a reach of 5 give 1.8 along and 2.4 aside; a reach of 7 gives 3 and 0,
    // a straight arm. The maximum guards the root when the target is too near for the bones to
    // meet.
    const float aside = std::sqrt(std::max(0.0f, upperLength * upperLength - along * along));
    const Vec3 hint = Object().Rotation() * localElbowDirection;
    // Only the part of the hint at right angles to the heading counts, so the elbow keeps its
    // distance from the shoulder.
    const Vec3 toElbow = heading * along + Normalized(hint - heading * dot(hint, heading)) * aside;
    arm.upper.Swing(posedElbow - shoulder, toElbow, arm.weight);
    // Read again, because the first swing has moved the elbow and the hand.
    const Vec3 elbow = arm.lower.node->Position();
    arm.lower.Swing(arm.hand->Position() - elbow, goal.target - elbow, arm.weight);
}

void TwoHandIK::Unbend() {
    for (Arm* arm : {&leftArm, &rightArm}) {
        arm->upper.Unbend();
        arm->lower.Unbend();
    }
}

void TwoHandIK::CheckContent(std::vector<std::string>& faults) const {
    for (const char* side : {"L", "R"}) {
        if (!FindArm(side).hand) faults.push_back(fmt::format("There is no Arm{0} > Forearm{0} > Hand{0}.", side));
    }
}

}  // namespace Engine

template class Registered<Engine::TwoHandIK>;
