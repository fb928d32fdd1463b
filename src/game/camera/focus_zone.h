#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A trigger that holds the camera on a fixed shot while the main player is inside.
class FocusZone : public Component, public ContactListener {
public:
    enum class TargetType { selfTarget, objectTarget, pointTarget };

    float camDist = 0;
    float camAngle = 0;
    float camSpeed = 2;    ///< Seconds of each flight.
    float leaveDelay = 1;  ///< Seconds before the flight back.
    Curve easeCurve;
    TargetType targetType = TargetType::selfTarget;
    Ref<SceneObject> targetObject;
    Vec3 targetPoint;

    static void Describe(Description<FocusZone>& self);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void OnPlayerRemoved(Ref<PlayerBehaviour> player);
    Sequence FollowNewMainPlayer();
    Vec3 LookPoint() const;
    void TakeCamera();
    void HandCameraBack();

    std::vector<Ref<PlayerBehaviour>> players;
    bool holdsCamera = false;
};

}  // namespace Tarnwick
