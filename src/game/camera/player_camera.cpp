/*
 * Places the camera rig from three quantities: the pivot's position, the pivot's pitch and the
 * camera object's local z. Each unpaused frame OnFrame blends the focus regions into shared focus
 * values, which FollowShot mixes with the follow values into the shot that FollowUpdate steps
 * towards and ApplyFollowPosition jumps to. Scripted flights run as sequences and write the same
 * three quantities, so cameraState decides who may move the rig: FollowUpdate works only in
 * FollowCamera, flights only in Manual. SetCreative doesn't switch the state itself, whereas
 * FlyBack ends by handing the rig back to following.
 */
#include "game/camera/player_camera.h"

#include "engine/render/camera.h"
#include "game/camera/camera_parameters.h"
#include "game/camera/focus_source.h"
#include "game/core/loader.h"
#include "game/ui/settings_manager.h"

namespace Tarnwick {
namespace {

Quat Pitch(float degrees) {
    return FromEuler(degrees, 0, 0);
}

/// Of that value over the regions that have a say in it; none if no region does.
std::optional<float> MeanOf(const std::vector<Ref<FocusSource>>& regions, float FocusData::*value,
                            bool FocusData::*affects) {
    float sum = 0;
    float count = 0;
    for (const Ref<FocusSource>& region : regions) {
        if (!(region->myFocusRegion.*affects)) continue;
        sum += region->myFocusRegion.*value;
        ++count;
    }
    // Regions that don't affect the value are left out of the count too: 10 and 20 beside a region
    // without a say give 15. A count of zero must not reach the division.
    return count > 0 ? std::optional(sum / count) : std::nullopt;
}

}  // namespace

void PlayerCamera::Describe(Description<PlayerCamera>& self) {
    self.Field("cameraParameters", &PlayerCamera::cameraParameters);
    self.Field("thisCamera", &PlayerCamera::thisCamera);
    self.Field("pivotTransform", &PlayerCamera::pivotTransform);
    self.Field("shakeGroup", &PlayerCamera::shakeGroup);
    self.Field("followCamera", &PlayerCamera::followCamera);
    self.Field("loopShakeParams", &PlayerCamera::loopShakeParams);
    self.Operation("SetLoopingCameraShake", &PlayerCamera::SetLoopingCameraShake);
    self.Operation("StopCameraShake", &PlayerCamera::StopCameraShake);
}

void PlayerCamera::OnEnable() {
    allowCameraShake = true;
    thisCamera->fieldOfView = cameraParameters->fieldOfView;
    ConfigurePostProcess();
    Listen(Loader::OnLevelLoad, &PlayerCamera::ConfigurePostProcess);
    Listen(Loader::OnLevelUnload, &PlayerCamera::LevelEnd);
    Listen(SettingsManager::OnQualityLevelChanged, &PlayerCamera::SetPostProcessQualitySettings);
}

void PlayerCamera::OnDisable() {
    StopSequences();
}

void PlayerCamera::LevelEnd() {
    focusRegions.clear();
    StopSequences();
}

void PlayerCamera::OnFrame() {
    if (Time().Scale() > 0) BlendFocus();
    // Runs while paused as well, because that is when UpdateRumble has to send zero to the
    // controllers.
    UpdateRumble();
}

void PlayerCamera::SetPosition(Vec3 worldPos) {
    pivotTransform->SetPosition(worldPos);
}

void PlayerCamera::SetFollowPosition(Vec3 worldPos) {
    if (cameraState == CameraState::FollowCamera) SetPosition(worldPos);
}

Vec3 PlayerCamera::GetFollowPosition() const {
    const Vec3 point = pivotTransform->Position();
    // Limits only the returned height; the pivot stays where it is.
    return WithY(point, Clamp(point.y, cameraParameters->minYposition, cameraParameters->maxYposition));
}

void PlayerCamera::LerpPosition(Vec3 target, float speed) {
    // Covers a share of the remaining gap, so the motion slows as it nears the target: at speed 5,
    // a frame of 0.02 s closes a tenth of it.
    LerpPosition(pivotTransform->Position(), target, Time().Delta() * speed);
}

void PlayerCamera::LerpPosition(Vec3 from, Vec3 target, float amount) {
    SetPosition(Lerp(from, target, amount));
}

void PlayerCamera::SetDistance(float distance, bool immediately) {
    // The arm reaches backwards along local z, so 12 and -12 both become -12. While following, a
    // call that isn't immediate only records this target.
    targetDistance = -std::abs(distance);
    if (immediately || cameraState == CameraState::Manual) MoveArm(1);
}

void PlayerCamera::LerpDistance(float distance, float speed) {
    targetDistance = -std::abs(distance);
    MoveArm(Time().Delta() * speed);
}

void PlayerCamera::MoveArm(float factor) {
    // Pulls x and y towards zero as well, since the target lies on the local z axis.
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), kForward * targetDistance, factor));
}

float PlayerCamera::GetDistance() const {
    return std::abs(Object().LocalPosition().z);
}

void PlayerCamera::SetRotationAngle(float rotationAngle, bool immediately) {
    targetRotation = Pitch(rotationAngle);
    if (immediately || cameraState == CameraState::Manual) pivotTransform->SetLocalRotation(targetRotation);
}

void PlayerCamera::LerpRotationAngle(float toAngle, float speed) {
    targetRotation = Pitch(toAngle);
    pivotTransform->SetLocalRotation(Lerp(pivotTransform->LocalRotation(), targetRotation, Time().Delta() * speed));
}

void PlayerCamera::LerpRotationAngle(float fromAngle, float toAngle, float speed) {
    // Restarts from fromAngle on each call, so a caller that steps every frame has to advance
    // fromAngle itself.
    pivotTransform->SetLocalRotation(Pitch(fromAngle));
    LerpRotationAngle(toAngle, speed);
}

float PlayerCamera::GetRotationAngle() const {
    return pivotTransform->LocalEuler().x;
}

PlayerCamera::Shot PlayerCamera::FollowShot(bool withFocusRegions) const {
    // At influence 0 the follow values stand alone. With a follow distance of 20, a focus distance
    // of 10 and an influence of 0.5, the shot's distance is 15.
    const float influence = withFocusRegions ? regionInfluence : 0;
    return {followCamera->Position(), Lerp(followDistance, focusDistance, influence),
            Lerp(followAngle, focusAngle, influence)};
}

void PlayerCamera::UpdateDistanceAngle(bool withFocusRegions) {
    const Shot shot = FollowShot(withFocusRegions);
    // Without the immediate flag, this moves the rig at once in Manual but only stores targets in
    // FollowCamera.
    SetDistance(shot.distance, false);
    SetRotationAngle(shot.angle, false);
}

void PlayerCamera::FollowUpdate() {
    if (Time().Scale() == 0 || cameraState != CameraState::FollowCamera) return;
    const Shot shot = FollowShot(useFocusRegions);
    const float speed = cameraParameters->playerCamMoveSpeed;
    LerpPosition(shot.lookPoint, speed);
    LerpRotationAngle(shot.angle, speed);
    LerpDistance(shot.distance, speed);
}

void PlayerCamera::ApplyFollowPosition() {
    // Unlike FollowUpdate, this checks neither the state nor the time scale, and arrives in one
    // call.
    const Shot shot = FollowShot(useFocusRegions);
    SetPosition(shot.lookPoint);
    SetRotationAngle(shot.angle, true);
    SetDistance(shot.distance, true);
}

bool PlayerCamera::AreSubjectsInFrame(const std::vector<Vec3>& targets) const {
    const Vec2 margin{cameraParameters->windowMarginWidth, cameraParameters->windowMarginHeight};
    return std::ranges::all_of(targets, [&](Vec3 target) {
        // The viewport runs from 0 to 1, and the offset shifts the accepted window: a margin of
        // 0.1 and an offset of 0.05 accept x from 0.15 to 0.95. An empty list counts as in frame.
        const Vec2 place = Vec2(thisCamera->WorldToViewport(target)) - cameraParameters->windowMarginOffset;
        return place.x >= margin.x && place.x <= 1 - margin.x && place.y >= margin.y && place.y <= 1 - margin.y;
    });
}

void PlayerCamera::BlendFocus() {
    // Has to come first, since the emptiness test and MeanOf both rely on the list holding live
    // regions.
    EraseDead(focusRegions);
    const float wanted = focusRegions.empty() ? 0 : 1;
    regionInfluence = Lerp(regionInfluence, wanted, Time().Delta() * cameraParameters->regionAdjustmentSpeed);

    const float step = Time().Delta() * cameraParameters->regionToRegionSpeed;
    // With no region left there is no mean, so the focus values stay where they were while the
    // influence fades, and the view eases back from there.
    if (const auto mean = MeanOf(focusRegions, &FocusData::distance, &FocusData::affectDistance))
        focusDistance = Lerp(focusDistance, *mean, step);
    if (const auto mean = MeanOf(focusRegions, &FocusData::angle, &FocusData::affectAngle))
        focusAngle = Lerp(focusAngle, *mean, step);
    // Until a region has had its say there is nothing to bend towards.
    if (focusDistance == 0) focusDistance = followDistance;
    if (focusAngle == 0) focusAngle = followAngle;
}

void PlayerCamera::SetCreative(Vec3 worldPos, float cameraDistance, float cameraAngle, float camMoveTime,
                               Curve easeCurve) {
    // Ends an earlier flight, which would otherwise write to the rig in the same frames as the new
    // one.
    StopSequences();
    // The distance is made positive to match GetDistance, where the flight starts. Blending from
    // 10 to -20 would pass through zero.
    const Shot shot{worldPos, std::abs(cameraDistance), cameraAngle};
    Run(FlyTo([shot] { return shot; }, camMoveTime, std::move(easeCurve)));
}

void PlayerCamera::LeaveCreative(float delay, float camMoveTime, Curve easeCurve) {
    StopSequences();
    Run(FlyBack(delay, camMoveTime, std::move(easeCurve)));
}

Sequence PlayerCamera::FlyTo(std::function<Shot()> goal, float seconds, Curve easeCurve) {
    // DeltaAngle makes the starting pitch signed: a reading of 350 becomes -10, so a flight to 20
    // turns through 30 degrees and not back through 330.
    const Shot from{pivotTransform->Position(), GetDistance(), DeltaAngle(0, GetRotationAngle())};
    for (float elapsed = 0; cameraState == CameraState::Manual; elapsed += Time().Delta()) {
        const bool arrived = elapsed >= seconds;
        // The arrival test guards the division, so a flight of zero seconds goes straight to the
        // curve's end. The last step always evaluates at 1, even if the frame overshoots the time.
        const float factor = easeCurve.Evaluate(arrived ? 1 : elapsed / seconds);
        // Asked anew each frame, so the goal may move during the flight.
        const Shot to = goal();
        SetPosition(LerpUnclamped(from.lookPoint, to.lookPoint, factor));
        SetDistance(LerpUnclamped(from.distance, to.distance, factor), true);
        SetRotationAngle(LerpUnclamped(from.angle, to.angle, factor), true);
        if (arrived) break;
        co_await FrameEnd();
    }
}

Sequence PlayerCamera::FlyBack(float delay, float seconds, Curve easeCurve) {
    co_await Seconds(delay);
    auto flight = FlyTo([this] { return FollowShot(useFocusRegions); }, seconds, easeCurve);
    co_await flight;
    // Set only after the flight, since FlyTo stops as soon as the state is no longer Manual.
    cameraState = CameraState::FollowCamera;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerCamera>;
