// How the view shakes, and the controllers with it.

#include "game/camera/camera_parameters.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

bool IsPlayHalted() {
    const Ref<Loader> loader = Loader::Instance();
    // The loader may not exist, in which case only the time scale counts.
    return Time().Scale() == 0 || (loader && loader->loading);
}

}  // namespace

void PlayerCamera::ShakeCamera(Vec3 source, CamShakeParams camShakeParams) {
    if (allowCameraShake && Object().IsActive()) Run(ShakeOnce(source, camShakeParams));
}

Sequence PlayerCamera::ShakeOnce(Vec3 source, CamShakeParams shake) {
    // Centres the group however the sequence ends, and holds the node itself so that it can check
    // that it still exists.
    const Finally settle([node = shakeGroup] {
        if (node) node->SetLocalPosition({});
    });
    // It ends abruptly, at half its first strength.
    for (float lost = 0; lost < shake.intensity / 2 && allowCameraShake; lost += shake.decay * Time().Delta()) {
        // Height is ignored. With a shakeDistance of 20, a source 5 away gives a factor of 0.75,
        // and one right below the look point gives 1.
        const float distance = Length(WithY(pivotTransform->Position() - source, 0));
        Shake(shake, InverseLerp(cameraParameters->shakeDistance, 0, distance) * (shake.intensity - lost));
        co_await FrameEnd();
    }
}

void PlayerCamera::Shake(const CamShakeParams& shake, float amplitude) {
    shakeGroup->SetLocalPosition(Vec3(Random().InsideCircle(), 0) * shake.direction * amplitude);
}

void PlayerCamera::SetLoopingCameraShake(bool shaking) {
    const bool isOn = shakeState == ShakeState::RampingUp || shakeState == ShakeState::Shaking;
    // A fade-out counts as off, so asking again to stop doesn't restart it, while asking to start
    // begins a new ramp up.
    if (shaking == isOn) return;
    shakeState = shaking ? ShakeState::RampingUp : ShakeState::RampingDown;
    rampProgress = 0;
}

void PlayerCamera::StopCameraShake() {
    StopSequences();
    shakeState = ShakeState::NotShaking;
    baseShake = 0;
    shakeGroup->SetLocalPosition({});
    // Comes after the resets, so that the controllers get the zero now and not at the next frame.
    UpdateRumble();
}

void PlayerCamera::OnLateFrame() {
    if (IsPlayHalted()) return;
    baseShake = Lerp(baseShake, 0, Time().Delta() * cameraParameters->shakeDecay);
    if (shakeState != ShakeState::NotShaking) AdvanceLoopingShake();
}

void PlayerCamera::AdvanceLoopingShake() {
    const float intensity = loopShakeParams.intensity;
    if (shakeState == ShakeState::Shaking) return Shake(loopShakeParams, intensity);

    // A ramp of no length is over at once, rather than dividing by nothing.
    const float rampTime = loopShakeParams.decay;
    // With a rampTime of 2 and a progress of 0.5 the ramp is 0.25: a quarter of the intensity when
    // rising, three quarters when fading.
    const float ramp = rampTime > 0 ? Clamp01(rampProgress / rampTime) : 1;
    const bool fading = shakeState == ShakeState::RampingDown;
    Shake(loopShakeParams, intensity * (fading ? 1 - ramp : ramp));
    rampProgress += Time().Delta();
    if (rampProgress < rampTime) return;
    rampProgress = 0;
    shakeState = fading ? ShakeState::NotShaking : ShakeState::Shaking;
    // The last fading step was drawn before the ramp was complete and can leave a small offset,
    // which nothing else would clear.
    if (fading) shakeGroup->SetLocalPosition({});
}

void PlayerCamera::UpdateRumble() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    // The view's actual offset drives the controllers: a baseShake of 0.2 and an offset of length
    // 0.5 at a shakeToRumble of 2 make 1.2, before power and time scale.
    const float shake = baseShake + Length(shakeGroup->LocalPosition()) * cameraParameters->shakeToRumble;
    players->SetSustainedRumble(IsPlayHalted() ? 0 : shake * cameraParameters->shakePower * Time().Scale());
}

}  // namespace Tarnwick
