#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace Shot {

using namespace Engine;

/// A folder for the saves of this one picture, so that no player's own are touched. It is removed afterwards.
class ScratchSaves {
public:
    ScratchSaves();
    ~ScratchSaves();
    ScratchSaves(const ScratchSaves&) = delete;
    ScratchSaves& operator=(const ScratchSaves&) = delete;

    bool Exist() const { return !folder.empty(); }

private:
    std::filesystem::path folder;
};

/// Whether a root of the scene is made from that template.
bool SceneHolds(ContentStore& content, std::string_view scene, std::string_view templateName);

/// Runs frames of the current world without drawing them.
void RunUnseen(int frames);
/// Around those that are enabled; a unit cube if there are none.
Bounds BoundsOf(const std::vector<Ref<MeshRenderer>>& renderers);
/// Puts the camera at a distance from the point, looking at it with this pitch and yaw.
void Aim(const Camera& camera, Vec3 point, Vec2 view, float distance);

}  // namespace Shot
