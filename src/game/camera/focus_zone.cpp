/*
 * Lists the players inside a trigger and takes the camera for a fixed shot when the main player
 * enters, handing it back when that player leaves. If the main player is removed from the game,
 * the zone waits for the successor and decides by whether that one is already listed. holdsCamera
 * records that this zone took the camera, so it gives back only what it took.
 */
#include "game/camera/focus_zone.h"

#include "game/camera/player_camera.h"
#include "game/players/player_manager.h"
#include "game/players/player_of.h"

namespace Tarnwick {

void FocusZone::Describe(Description<FocusZone>& self) {
    self.Field("camDist", &FocusZone::camDist);
    self.Field("camAngle", &FocusZone::camAngle);
    self.Field("camSpeed", &FocusZone::camSpeed);
    self.Field("leaveDelay", &FocusZone::leaveDelay);
    self.Field("easeCurve", &FocusZone::easeCurve);
    self.Field("targetType", &FocusZone::targetType);
    self.Field("targetObject", &FocusZone::targetObject);
    self.Field("targetPoint", &FocusZone::targetPoint);
}

void FocusZone::OnStart() {
    if (const auto manager = PlayerManager::Instance())
        manager->OnPlayerRemoved.Subscribe(this, &FocusZone::OnPlayerRemoved);
}

void FocusZone::OnTriggerEnter(Collider& other) {
    const Ref<PlayerBehaviour> player = PlayerOf(other);
    if (!player) return;
    // Other players are listed too, since one of them may become the main player while inside.
    AddUnique(players, player);
    if (player->IsMainPlayer()) TakeCamera();
}

void FocusZone::OnTriggerExit(Collider& other) {
    const Ref<PlayerBehaviour> player = PlayerOf(other);
    if (EraseFirst(players, player) && player->IsMainPlayer()) HandCameraBack();
}

void FocusZone::OnPlayerRemoved(Ref<PlayerBehaviour> player) {
    EraseFirst(players, player);
    if (player->IsMainPlayer()) Run(FollowNewMainPlayer());
}

Sequence FocusZone::FollowNewMainPlayer() {
    // The successor is picked after the removal has been announced.
    co_await FrameEnd();
    // This also runs in zones the old main player was not in; there, with the successor outside as
    // well, HandCameraBack does nothing.
    Contains(players, PlayerManager::Instance()->GetMainPlayer()) ? TakeCamera() : HandCameraBack();
}

Vec3 FocusZone::LookPoint() const {
    if (targetType == TargetType::pointTarget) return targetPoint;
    // An object target that is not set falls back to the zone's own position.
    return targetType == TargetType::objectTarget && targetObject ? targetObject->Position() : Position();
}

void FocusZone::TakeCamera() {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    rig->ChangeCameraState(PlayerCamera::CameraState::Manual);
    rig->SetCreative(LookPoint(), camDist, camAngle, camSpeed, easeCurve);
    holdsCamera = true;
}

void FocusZone::HandCameraBack() {
    // The flag is cleared in the same step, so a second call has no effect.
    if (std::exchange(holdsCamera, false)) PlayerCamera::Instance()->LeaveCreative(leaveDelay, camSpeed, easeCurve);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FocusZone>;
