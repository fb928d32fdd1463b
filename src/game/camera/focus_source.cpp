/*
 * Tells the camera rig when a place starts or stops bending the view. isActivated is set whether
 * or not a rig exists, so it follows the calls and not the camera.
 */
#include "game/camera/focus_source.h"

#include "game/camera/player_camera.h"

namespace Tarnwick {

void FocusData::Describe(Description<FocusData>& self) {
    self.Field("center", &FocusData::center);
    self.Field("distance", &FocusData::distance);
    self.Field("angle", &FocusData::angle);
    self.Field("affectDistance", &FocusData::affectDistance);
    self.Field("affectAngle", &FocusData::affectAngle);
}

void FocusSource::Describe(Description<FocusSource>& self) {
    self.Field("myFocusRegion", &FocusSource::myFocusRegion);
    self.Operation("OnPlayerEnter", &FocusSource::OnPlayerEnter);
    self.Operation("OnPlayerExit", &FocusSource::OnPlayerExit);
}

void FocusSource::OnPlayerEnter() {
    isActivated = true;
    // Taken afresh on each entry, so it replaces a centre set in the data, and a place that moves
    // counts from where it stands at that moment.
    myFocusRegion.center = Position();
    if (const auto rig = PlayerCamera::Instance()) rig->EnterFocusRegion(this);
}

void FocusSource::OnPlayerExit() {
    isActivated = false;
    if (const auto rig = PlayerCamera::Instance()) rig->ExitFocusRegion(this);
}

}  // namespace Tarnwick
