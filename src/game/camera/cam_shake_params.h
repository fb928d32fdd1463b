#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// One shake of the camera.
struct CamShakeParams {
    Vec3 direction{0, 1, 0};  ///< Scales the offset across and up the screen.
    float intensity = 0.5f;   ///< World units, at first.
    float decay = 0.5f;       ///< Lost per second; for the looping shake, the seconds of each ramp.
    float delay = 0;          ///< Shakes start at once, whatever this is.

    static void Describe(Description<CamShakeParams>& self);
};

}  // namespace Tarnwick
