#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class PlayerNearby;

/// Turns slowly towards the first player who comes near, and back again.
class LookAtTween : public Component {
public:
    Ref<PlayerNearby> playerNearby;
    float tweenSpeed = 2;
    float maxAngle = 180;  ///< From its first rotation; it doesn't follow a player beyond that.
    float influence = 1;

    static void Describe(Description<LookAtTween>& self);

private:
    void OnCreate() override;
    void OnLateFrame() override;

    float timeInZone = 0;  ///< How much of its attention the player has, from 0 to 1.
    Quat initialRotation;
    Quat currentRotation;
};

/// Tilts towards the camera about its x axis.
class LookAtPlayerCam : public Component {
public:
    Vec3 rotationOffset;

    static void Describe(Description<LookAtPlayerCam>& self);

private:
    void OnLateFrame() override;
};

}  // namespace Tarnwick
