#pragma once

#include <optional>

#include "game/core/prelude.h"

namespace Tarnwick {

/// How the camera looks at a point.
struct Framing {
    float angle;  ///< Degrees of pitch.
    float distance;
};

/// Takes the camera over and moves its look point there, easing it towards the framing on the way. The caller hands it
/// back. With no camera it only takes its time.
Sequence FlyCamera(Vec3 to, float seconds, Curve ease, std::optional<Framing> framing = {});

/// These two do nothing if there is no camera.
void TakeCamera();
void HandCameraBack();

}  // namespace Tarnwick
