#include "shot/staging.h"

#include "engine/render/graphics.h"

namespace Shot {
namespace {

constexpr float kFrameTime = 1.0f / 60;

}  // namespace

void RunUnseen(int frames) {
    const Ref<Display> display = Graphics().GetDisplay();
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
        if (!all) all = bounds;
        all->Include(bounds.min);
        all->Include(bounds.max);
    }
    return all.value_or(Bounds::Around(kUp * 0.5f, Vec3(1)));
}

void Aim(const Camera& camera, Vec3 point, Vec2 view, float distance) {
    const Quat rotation = FromEuler(view.x, view.y, 0);
    camera.Object().SetPose(point - rotation * kForward * distance, rotation);
}

}  // namespace Shot
