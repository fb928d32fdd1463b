/*
 * Turns props late in each frame, one easing between its starting rotation and a nearby player,
 * the other worked out afresh from the camera's position.
 */
#include "game/items/look_at_props.h"

#include "engine/render/camera.h"
#include "game/camera/player_camera.h"
#include "game/core/player_nearby.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

void LookAtTween::Describe(Description<LookAtTween>& self) {
    self.Field("playerNearby", &LookAtTween::playerNearby);
    self.Field("tweenSpeed", &LookAtTween::tweenSpeed);
    self.Field("maxAngle", &LookAtTween::maxAngle);
    self.Field("influence", &LookAtTween::influence);
}

void LookAtTween::OnCreate() {
    initialRotation = currentRotation = Object().Rotation();
    if (!playerNearby) Remove();
}

void LookAtTween::OnLateFrame() {
    if (!playerNearby) return;
    playerNearby->CheckPlayers();
    const float step = tweenSpeed * Time().Delta();
    // Attention grows by a share of what is left: at speed 2 and frames of 0.02 seconds it goes 0,
    // 0.04, 0.0784.
    timeInZone = Lerp(timeInZone, playerNearby->playerIsNearby ? 1.0f : 0.0f, step);
    Quat goal = Lerp(currentRotation, initialRotation, 1 - timeInZone);
    if (playerNearby->playerIsNearby) {
        const Quat look = LookRotation(WithY(playerNearby->nearbyPlayers.front()->Position() - Position(), 0));
        goal = Lerp(initialRotation, look, timeInZone * influence);
    }
    // The limit applies to the blended goal, not to the player's direction. With maxAngle 90,
    // influence 1 and a player at 120 degrees, half attention gives a goal of 60, which is
    // followed; near full attention the goal passes 90 and the prop holds still.
    if (Angle(initialRotation, goal) < maxAngle) currentRotation = Lerp(currentRotation, goal, step);
    Object().SetRotation(currentRotation);
}

void LookAtPlayerCam::Describe(Description<LookAtPlayerCam>& self) {
    self.Field("rotationOffset", &LookAtPlayerCam::rotationOffset);
}

void LookAtPlayerCam::OnLateFrame() {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    if (!rig) return;
    const Vec3 way = rig->thisCamera->Position() - Position();
    // Without its x part the direction stays in the world's yz plane, so a camera moving sideways
    // doesn't turn the prop.
    Object().SetRotation(LookRotation({0, way.y, way.z}) * FromEuler(rotationOffset));
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LookAtTween>;
template class Registered<Tarnwick::LookAtPlayerCam>;
