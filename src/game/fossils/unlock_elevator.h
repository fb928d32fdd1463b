#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// A scripted shot that shows the elevator's gate opening and ends on a target. Then the camera follows the players
/// again, before `onUnlockEnd`, so that whatever that starts may take it over.
class UnlockElevator : public Component {
public:
    Ref<SceneObject> endTarget;
    bool freezePlayer = true;
    bool movesCamera = true;
    Curve cameraMoveCurve = Curve::EaseInOut();
    bool showEffect = false;  ///< The blocking platform goes too.
    float cameraAngle = 35;   ///< On the way to the elevator.
    float cameraDistance = 8;

    // The stages of the shot, in its order and in seconds.
    float durationStart = 0.25f;
    float durationCameraToElevator = 1;
    float durationUnlockElevator = 0.5f;
    float delayUnlockElevator = 0.5f;
    float durationCameraToPlayer = 0.5f;

    SceneEvent onUnlockStart;
    SceneEvent onUnlockShow;
    SceneEvent onUnlockEnd;

    static void Describe(Description<UnlockElevator>& self);

    void PeformUnlock() { Run(Unlock()); }

private:
    Sequence Unlock();
    Vec3 EndPoint() const;
};

}  // namespace Tarnwick
