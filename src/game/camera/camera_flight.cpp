/*
 * Flies the camera's look point to a place over time, and switches the camera between manual
 * control and following.
 */
#include "game/camera/camera_flight.h"

#include "game/camera/player_camera.h"

namespace Tarnwick {
namespace {

constexpr float kFramingRate = 3;  ///< Per second.

}  // namespace

Sequence FlyCamera(Vec3 to, float seconds, Curve ease, std::optional<Framing> framing) {
    TakeCamera();
    const Ref<PlayerCamera> camera = PlayerCamera::Instance();
    const Vec3 from = camera ? camera->pivotTransform->Position() : to;
    // The lambda refers to locals of this coroutine, which live on in its frame until the awaited
    // tween ends.
    auto flight = Tween(seconds, [&](float fraction) {
        if (!camera) return;
        camera->LerpPosition(from, to, ease.Evaluate(fraction));
        if (!framing) return;
        // The position follows the eased fraction, but the framing is approached at its own rate
        // and isn't set exactly at the end.
        camera->LerpRotationAngle(framing->angle, kFramingRate);
        camera->LerpDistance(framing->distance, kFramingRate);
    });
    co_await flight;
}

void TakeCamera() {
    if (const auto camera = PlayerCamera::Instance()) camera->ChangeCameraState(PlayerCamera::CameraState::Manual);
}

void HandCameraBack() {
    if (const auto camera = PlayerCamera::Instance())
        camera->ChangeCameraState(PlayerCamera::CameraState::FollowCamera);
}

}  // namespace Tarnwick
