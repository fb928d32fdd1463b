#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Shot {

using namespace Engine;

/// Runs frames of the current world without drawing them.
void RunUnseen(int frames);
/// Around those that are enabled; a unit cube if there are none.
Bounds BoundsOf(const std::vector<Ref<MeshRenderer>>& renderers);
/// Puts the camera at a distance from the point, looking at it with this pitch and yaw.
void Aim(const Camera& camera, Vec3 point, Vec2 view, float distance);

}  // namespace Shot
