// The point by which the camera knows a player: a little ahead of one who runs.

#include "game/camera/camera_parameters.h"
#include "game/camera/follow_camera.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

// Works out the point by which a camera follows this player. Movement since the last update
// becomes a horizontal heading, and the point moves ahead along it by a distance that eases in at
// top speed and back out at a walk. Its height stays between 0 and 100.
constexpr float kHighestCameraPoint = 100;

}  // namespace

Vec3 PlayerBehaviour::GetPositionForCamera() {
    // A zero vector stands for "not computed yet", so an early caller gets the body's own
    // position.
    if (myCameraPosition == Vec3() || onElevator) myCameraPosition = Position();
    return myCameraPosition;
}

void PlayerBehaviour::UpdateCameraPoint() {
    const Vec3 position = Position();
    if (!useLeadSpace) {
        myCameraPosition = position;
        return;
    }

    const float delta = Time().Delta();
    const Vec3 moved = WithY(position - lastFramePosition, 0);
    // Velocity cut to length 1: 3 units per second counts as 1, while 0.5 stays 0.5. Testing
    // `delta` avoids a division by zero.
    myDeltaPosition = delta > 0 && !onElevator ? ClampLength(moved / delta, 1) : Vec3();
    lastFramePosition = position;

    if (currentSpeed >= playerParameters->maxSpeed || isDodgeRolling) {
        leadSpaceInfluence = Lerp(leadSpaceInfluence, 1, delta * cameraParameters->leadSpaceAcceleration);
    } else if (currentSpeed >= playerParameters->minSpeed) {
        leadSpaceInfluence = Lerp(leadSpaceInfluence, 0, delta * cameraParameters->leadSpaceDecceleration);
    } else {
        // Below walking pace the lead drops at once instead of fading.
        leadSpaceInfluence = 0;
    }
    myCameraPosition = position + myDeltaPosition * cameraParameters->leadSpaceDistance * leadSpaceInfluence;
    myCameraPosition.y = Clamp(myCameraPosition.y, 0.0f, kHighestCameraPoint);
}

void PlayerBehaviour::JoinCamera() {
    if (const Ref<FollowCamera> camera = FollowCamera::Instance()) camera->AddTarget(this, false);
}

void PlayerBehaviour::LeaveCamera() {
    if (const Ref<FollowCamera> camera = FollowCamera::Instance()) camera->RemoveTarget(this);
}

}  // namespace Tarnwick
