/*
 * Simulates a point that chases the posed tip on a damped spring, then swings the bone towards it.
 * OnLateFrame needs the fresh pose, without last frame's swing, which OnFrame has undone by then.
 */
#include "engine/animation/bone_spring.h"

namespace Engine {
namespace {

constexpr float kTeleportDistance = 2;

}  // namespace

void BoneSpring::Describe(Description<BoneSpring>& spring) {
    spring.Field("tip", &BoneSpring::tip);
    spring.Field("stiffness", &BoneSpring::stiffness);
    spring.Field("damping", &BoneSpring::damping);
    spring.Field("maxAngle", &BoneSpring::maxAngle);
    spring.Field("updateRate", &BoneSpring::updateRate);
}

void BoneSpring::OnEnable() {
    bone.node = &Object();
    swungTip.reset();
}

void BoneSpring::OnLateFrame() {
    const Vec3 posedTip = Object().ToWorld(tip);
    if (!swungTip || Distance(*swungTip, posedTip) > kTeleportDistance) {
        swungTip = posedTip;
        velocity = Vec3(0);
    }
    // At 60 steps a second, a frame of 0.04 s gives 2.4, so 3 steps. At least one keeps the
    // division below valid when no time passes.
    const int steps = std::max(1, CeilToInt(Time().Delta() * static_cast<float>(updateRate)));
    const float step = Time().Delta() / static_cast<float>(steps);
    for (int done = 0; done < steps; ++done) {
        // Implicit, so that a stiff spring survives a long step.
        velocity = (velocity + (posedTip - *swungTip) * stiffness * step) / (1 + (damping + stiffness * step) * step);
        *swungTip += velocity * step;
    }

    const Vec3 posed = posedTip - Position();
    const Vec3 swung = *swungTip - Position();
    const float angle = Angle(posed, swung);
    // An angle of 80 with a limit of 40 gives weight 0.5.
    bone.Swing(posed, swung, angle > maxAngle ? maxAngle / angle : 1);
    // Goes on from where the limited bone really points, so the spring can't run off beyond
    // `maxAngle`.
    swungTip = Object().ToWorld(tip);
}

}  // namespace Engine

template class Registered<Engine::BoneSpring>;
