#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The tuning that the camera rig, its follow logic and the players share. Speeds are rates per second.
struct CameraParameters : Resource {
    float fieldOfView = 50;
    float playerCamMoveSpeed = 1.6f;

    // The window within which players move without the camera, in fractions of the screen.
    float windowMarginWidth = 0.4f;
    float windowMarginHeight = 0.4f;
    Vec2 windowMarginOffset{0, 0.2f};

    // As the players spread, the arm goes from close to far and the pitch from low to high.
    float playerDistanceClose = 10;
    float playerDistanceFar = 30;
    float closeDistance = 5;
    float farDistance = 10;
    float lowAngle = 50;
    float highAngle = 70;

    Vec3 cameraTargetOffset{0, 0.5f, 0};
    float minYposition = 0;
    float maxYposition = 5;

    float leadSpaceDistance = 5;
    float leadSpaceAcceleration = 1;
    float leadSpaceDecceleration = 1;

    float regionAdjustmentSpeed = 1;
    float regionToRegionSpeed = 2;

    float shakeDistance = 10;  ///< A shake from further away isn't felt.
    float shakeToRumble = 3;
    float shakeDecay = 2;
    float shakePower = 1;

    static void Describe(Description<CameraParameters>& self);
};

}  // namespace Tarnwick
