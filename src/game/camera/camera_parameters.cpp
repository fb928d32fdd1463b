/*
 * Lists the shared camera tuning by name and registers the resource type.
 */
#include "game/camera/camera_parameters.h"

namespace Tarnwick {

// A member added to the struct needs a line here too, or the description doesn't know it. The
// strings stand apart from the members: renaming a member in code leaves its string as it was,
// unusual spellings included.
void CameraParameters::Describe(Description<CameraParameters>& self) {
    self.Field("fieldOfView", &CameraParameters::fieldOfView);
    self.Field("playerCamMoveSpeed", &CameraParameters::playerCamMoveSpeed);
    self.Field("windowMarginWidth", &CameraParameters::windowMarginWidth);
    self.Field("windowMarginHeight", &CameraParameters::windowMarginHeight);
    self.Field("windowMarginOffset", &CameraParameters::windowMarginOffset);
    // Three pairs that belong together: the range of the players' spread, then the arm and the
    // pitch at its two ends. By default a spread of 10 goes with an arm of 5 and a pitch of 50,
    // and one of 30 with 10 and 70.
    self.Field("playerDistanceClose", &CameraParameters::playerDistanceClose);
    self.Field("playerDistanceFar", &CameraParameters::playerDistanceFar);
    self.Field("closeDistance", &CameraParameters::closeDistance);
    self.Field("farDistance", &CameraParameters::farDistance);
    self.Field("lowAngle", &CameraParameters::lowAngle);
    self.Field("highAngle", &CameraParameters::highAngle);
    self.Field("cameraTargetOffset", &CameraParameters::cameraTargetOffset);
    self.Field("minYposition", &CameraParameters::minYposition);
    self.Field("maxYposition", &CameraParameters::maxYposition);
    self.Field("leadSpaceDistance", &CameraParameters::leadSpaceDistance);
    self.Field("leadSpaceAcceleration", &CameraParameters::leadSpaceAcceleration);
    self.Field("leadSpaceDecceleration", &CameraParameters::leadSpaceDecceleration);
    self.Field("regionAdjustmentSpeed", &CameraParameters::regionAdjustmentSpeed);
    self.Field("regionToRegionSpeed", &CameraParameters::regionToRegionSpeed);
    self.Field("shakeDistance", &CameraParameters::shakeDistance);
    self.Field("shakeToRumble", &CameraParameters::shakeToRumble);
    self.Field("shakeDecay", &CameraParameters::shakeDecay);
    self.Field("shakePower", &CameraParameters::shakePower);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CameraParameters>;
