/*
 * Shared groundwork for the pictures: a throwaway folder for saves, a look into a scene's file,
 * unseen frames, bounds and camera placement. The frames and the folder work through the engine's
 * global graphics and data folder, so they affect whatever world is current.
 */
#include "shot/staging.h"

#include <unistd.h>

#include "engine/platform/data_folder.h"
#include "engine/render/graphics.h"

namespace Shot {
namespace {

constexpr float kFrameTime = 1.0f / 60;

}  // namespace

ScratchSaves::ScratchSaves() {
    std::string path = (std::filesystem::temp_directory_path() / "tarnwick-shot-XXXXXX").string();
    // mkdtemp writes the folder's real name over the X's in path, and gives null if it fails. The
    // folder then stays empty, which is what Exist reports.
    if (mkdtemp(path.data())) folder = path;
    if (!folder.empty()) DataFolder().SetRoot(folder);
}

ScratchSaves::~ScratchSaves() {
    std::error_code ignored;
    // The error code keeps remove_all from throwing out of a destructor.
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}

bool SceneHolds(ContentStore& content, std::string_view scene, std::string_view templateName) {
    const std::shared_ptr<const Value> roots = content.Document(fmt::format("scenes/{}.json", scene));
    if (!roots) return false;
    // Looks at the roots alone, not at their children. A scene without a document counts as not
    // holding the template.
    return std::ranges::any_of(roots->Members(), [&](const auto& root) {
        const Value* base = root.value.Find("base");
        return base && base->IsString() && base->AsString() == templateName;
    });
}

void RunUnseen(int frames) {
    const Ref<Display> display = Graphics().GetDisplay();
    // The size has to be read while the display is still set, so that unseen frames are laid out
    // for the same size.
    Graphics().SetStandInSize(Graphics().WindowSize());
    Graphics().SetDisplay(nullptr);
    for (int frame = 0; frame < frames; ++frame) World::Current().RunFrame(kFrameTime);
    Graphics().SetDisplay(display);
}

Bounds BoundsOf(const std::vector<Ref<MeshRenderer>>& renderers) {
    std::optional<Bounds> all;
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer->IsEnabled() || !renderer->GetMesh()) continue;
        const Bounds bounds = renderer->WorldBounds();
        // Starting from the first box keeps the origin out of the bounds of things that lie far
        // from it.
        if (!all) all = bounds;
        all->Include(bounds.min);
        all->Include(bounds.max);
    }
    return all.value_or(Bounds::Around(kUp * 0.5f, Vec3(1)));
}

void Aim(const Camera& camera, Vec3 point, Vec2 view, float distance) {
    const Quat rotation = FromEuler(view.x, view.y, 0);
    // Steps back from the point against the direction of view, so the point lands in the middle of
    // the picture.
    camera.Object().SetPose(point - rotation * kForward * distance, rotation);
}

}  // namespace Shot
