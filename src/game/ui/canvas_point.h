#pragma once

#include "engine/render/camera.h"
#include "game/camera/player_camera.h"

namespace Tarnwick {

/// Where the players' camera sees a point, about the middle of a canvas of that size. The middle if there is no camera.
inline Vec2 CanvasPointOf(Vec3 worldPoint, Vec2 canvasSize) {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    return rig ? (Vec2(rig->thisCamera->WorldToViewport(worldPoint)) - 0.5f) * canvasSize : Vec2(0);
}

}  // namespace Tarnwick
