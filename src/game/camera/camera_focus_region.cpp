/*
 * Turns a posed preview camera into a focus region's view at the start, and passes players'
 * trigger contacts on to the region.
 */
#include "game/camera/camera_focus_region.h"

#include "engine/render/camera.h"
#include "game/players/player_of.h"

namespace Tarnwick {

void CameraFocusRegion::Describe(Description<CameraFocusRegion>& self) {
    self.Base<FocusSource>();
    self.Field("cameraTransform", &CameraFocusRegion::cameraTransform);
    self.Field("pivotTransform", &CameraFocusRegion::pivotTransform);
}

void CameraFocusRegion::OnStart() {
    // Only the camera component goes, so that it doesn't render; its object's position is still
    // read below.
    if (const auto preview = cameraTransform->Get<Camera>()) preview->Remove();
    // The arm may be posed on either side of the pivot: a local z of -8 and one of 8 both give a
    // distance of 8.
    myFocusRegion = {Position(), pivotTransform->LocalEuler().x, std::abs(cameraTransform->LocalPosition().z)};
}

void CameraFocusRegionCollider::Describe(Description<CameraFocusRegionCollider>& self) {
    self.Field("myFocusRegion", &CameraFocusRegionCollider::myFocusRegion);
}

void CameraFocusRegionCollider::OnTriggerEnter(Collider& other) {
    if (PlayerOf(other)) myFocusRegion->OnPlayerEnter();
}

void CameraFocusRegionCollider::OnTriggerExit(Collider& other) {
    if (PlayerOf(other)) myFocusRegion->OnPlayerExit();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CameraFocusRegion>;
template class Registered<Tarnwick::CameraFocusRegionCollider>;
