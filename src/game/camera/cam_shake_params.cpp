/*
 * Describes the four values of a camera shake by name, each string matching its member.
 */
#include "game/camera/cam_shake_params.h"

namespace Tarnwick {

void CamShakeParams::Describe(Description<CamShakeParams>& self) {
    self.Field("direction", &CamShakeParams::direction);
    self.Field("intensity", &CamShakeParams::intensity);
    self.Field("decay", &CamShakeParams::decay);
    self.Field("delay", &CamShakeParams::delay);
}

}  // namespace Tarnwick
