#pragma once

#include "engine/physics/contact_listener.h"
#include "game/camera/focus_source.h"

namespace Tarnwick {

/// A focus region whose view is authored by posing a preview camera below it.
class CameraFocusRegion : public FocusSource {
public:
    Ref<SceneObject> cameraTransform;  ///< Its local z is the arm.
    Ref<SceneObject> pivotTransform;   ///< Its local turn about x is the pitch.

    static void Describe(Description<CameraFocusRegion>& self);

private:
    void OnStart() override;
};

/// One of that region's triggers. Players aren't counted: the first to leave ends its hold.
class CameraFocusRegionCollider : public Component, public ContactListener {
public:
    Ref<CameraFocusRegion> myFocusRegion;

    static void Describe(Description<CameraFocusRegionCollider>& self);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace Tarnwick
