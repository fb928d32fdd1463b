// How the view shakes, and the controllers with it.

#include "game/camera/camera_parameters.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

bool IsPlayHalted() {
    const Ref<Loader> loader = Loader::Instance();
    return Time().Scale() == 0 || (loader && loader->loading);
}

}  // namespace

void PlayerCamera::ShakeCamera(Vec3 source, CamShakeParams camShakeParams) {
    if (allowCameraShake) Run(ShakeOnce(source, camShakeParams));
}

Sequence PlayerCamera::ShakeOnce(Vec3 source, CamShakeParams shake) {
    const Finally settle([node = shakeGroup] {
        if (node) node->SetLocalPosition({});
    });
    // It ends abruptly, at half its first strength.
    for (float lost = 0; lost < shake.intensity / 2 && allowCameraShake; lost += shake.decay * Time().Delta()) {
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
    if (shaking == isOn) return;
    shakeState = shaking ? ShakeState::RampingUp : ShakeState::RampingDown;
    rampProgress = 0;
}

void PlayerCamera::StopCameraShake() {
    StopSequences();
    shakeState = ShakeState::NotShaking;
    baseShake = 0;
    shakeGroup->SetLocalPosition({});
    UpdateRumble();
}

void PlayerCamera::OnLateFrame() {
    if (IsPlayHalted()) return;
    baseShake = Lerp(baseShake, 0, Time().Delta() * cameraParameters->shakeDecay);
    if (shakeState != ShakeState::NotShaking) AdvanceLoopingShake();
}

void PlayerCamera::AdvanceLoopingShake() {
    const bool fading = shakeState == ShakeState::RampingDown;
    const bool rampIsOver = rampProgress >= loopShakeParams.decay;
    const float ramp = rampIsOver ? 1 : rampProgress / loopShakeParams.decay;
    Shake(loopShakeParams, loopShakeParams.intensity * (fading ? 1 - ramp : ramp));
    if (rampIsOver) {
        shakeState = fading ? ShakeState::NotShaking : ShakeState::Shaking;
    } else {
        rampProgress += Time().Delta();
    }
}

void PlayerCamera::UpdateRumble() const {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    const float shake = baseShake + Length(shakeGroup->LocalPosition()) * cameraParameters->shakeToRumble;
    players->SetSustainedRumble(IsPlayHalted() ? 0 : shake * cameraParameters->shakePower * Time().Scale());
}

}  // namespace Tarnwick
