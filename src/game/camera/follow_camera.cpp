/*
 * Moves the follow point to the average of the targets and sets the rig's angle and distance by
 * how far they are spread. OnFrame eases there while following is on, time runs and the rig
 * doesn't report them all in frame; ApplyFollowPosition jumps there at once. Both update the
 * angle, the distance and the point before they call the rig. With no targets, the elevator or
 * else the middle of the level stands in.
 */
#include "game/camera/follow_camera.h"

#include "game/camera/camera_parameters.h"
#include "game/camera/player_camera.h"
#include "game/items/elevator.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

const Vec3 kMiddleOfLevel{25, 0, 25};
const Vec4 kWidestBounds{-100, 100, -100, 100};
constexpr float kFloorClearance = 0.001f;

Vec3 ClampTo(Vec4 bounds, Vec3 point) {
    return {Clamp(point.x, bounds.x, bounds.y), point.y, Clamp(point.z, bounds.z, bounds.w)};
}

}  // namespace

void FollowCamera::Describe(Description<FollowCamera>& self) {
    self.Field("cameraParameters", &FollowCamera::cameraParameters);
}

void FollowCamera::AddTarget(Ref<PlayerBehaviour> target, bool startFollowing) {
    // A target that is already listed doesn't make the view jump.
    if (AddUnique(targets, target) && startFollowing) SetFollowing(true);
}

void FollowCamera::RemoveTarget(Ref<PlayerBehaviour> target) {
    EraseFirst(targets, target);
}

void FollowCamera::AddAllPlayers() {
    for (const Ref<PlayerBehaviour>& player : PlayerManager::Instance()->activePlayers) AddTarget(player, false);
}

void FollowCamera::RemoveAllPlayers() {
    for (const Ref<PlayerBehaviour>& player : PlayerManager::Instance()->activePlayers) RemoveTarget(player);
}

void FollowCamera::SetFollowing(bool value) {
    following = value;
    // Switching it on jumps to the targets at once, instead of easing from wherever the point was
    // left.
    if (following) ApplyFollowPosition(false);
}

void FollowCamera::SetBounds(Vec4 newBounds) {
    bounds = newBounds;
}

void FollowCamera::EraseBounds() {
    bounds.reset();
}

void FollowCamera::OnFrame() {
    EraseDead(targets);
    if (!ShouldCameraMove()) return;
    FitSpread();
    // Covers a share of the remaining way each frame, so it slows as it gets near: speed 3 at 0.02
    // seconds a frame covers 6% of it.
    Object().SetPosition(Lerp(Position(), GetAveragePosition(), Time().Delta() * cameraParameters->playerCamMoveSpeed));
    PlayerCamera::Instance()->FollowUpdate();
}

void FollowCamera::ApplyFollowPosition(bool ignoreHeight) {
    FitSpread();
    const Vec3 goal = GetAveragePosition();
    // With ignoreHeight the point sits just above the offset's height, however high the targets
    // stand.
    Object().SetPosition(ignoreHeight ? WithY(goal, cameraParameters->cameraTargetOffset.y + kFloorClearance) : goal);
    PlayerCamera::Instance()->ApplyFollowPosition();
}

std::vector<Vec3> FollowCamera::CameraPoints() const {
    std::vector<Vec3> points;
    for (const Ref<PlayerBehaviour>& target : targets) {
        if (target) points.push_back(target->GetPositionForCamera());
    }
    return points;
}

bool FollowCamera::ShouldCameraMove() const {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    // The rig is tested first, which is why OnFrame can use it without a test of its own.
    return rig && following && Time().Scale() > 0 && !rig->AreSubjectsInFrame(CameraPoints());
}

float FollowCamera::GetDistanceBetweenPlayers() const {
    const std::vector<Vec3> points = CameraPoints();
    // Nobody to follow gives the far end of the angle and distance ranges, a single player the
    // near end.
    if (points.size() < 2) return points.empty() ? 1 : 0;

    Bounds span{points.front(), points.front()};
    for (const Vec3& point : points) span.Include(point);
    // The two sides are added instead of taking the diagonal: players 3 apart in x and 4 in z have
    // a spread of 7.
    const float spread = span.Size().x + span.Size().z;
    const float close = cameraParameters->playerDistanceClose;
    const float far = cameraParameters->playerDistanceFar;
    // With close 5 and far 20, a spread of 15 lies at 10 / 20 = 0.5, which gives 12.5 and, divided
    // by 20, 0.625.
    return Clamp01(LerpUnclamped(close, far, (spread - close) / far) / far);
}

void FollowCamera::FitSpread() {
    const float spread = GetDistanceBetweenPlayers();
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    rig->followAngle = Lerp(cameraParameters->lowAngle, cameraParameters->highAngle, spread);
    rig->followDistance = Lerp(cameraParameters->closeDistance, cameraParameters->farDistance, spread);
}

Vec3 FollowCamera::GetAveragePosition() {
    const std::vector<Vec3> points = CameraPoints();
    Vec3 mean = points.empty() ? GetElevatorPosition() : Vec3();
    for (const Vec3& point : points) mean += point / static_cast<float>(points.size());
    // The second clamp still applies when SetBounds was given wider limits than the usual ones.
    // The offset is added last, so it can carry the result past both.
    return ClampNormal(ClampToBounds(mean)) + cameraParameters->cameraTargetOffset;
}

Vec3 FollowCamera::GetElevatorPosition() {
    // Once found, the elevator is kept; while there is none, each call searches again.
    if (!elevator) elevator = FindFirst<Elevator>();
    return elevator ? elevator->Position() : kMiddleOfLevel;
}

Vec3 FollowCamera::ClampToBounds(Vec3 point) const {
    return ClampTo(bounds.value_or(kWidestBounds), point);
}

Vec3 FollowCamera::ClampNormal(Vec3 point) {
    return ClampTo(kWidestBounds, point);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FollowCamera>;
