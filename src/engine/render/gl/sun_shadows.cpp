#include "engine/render/gl/sun_shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/mesh_renderer.h"

namespace Engine::Gl {
namespace {

constexpr int kMapSize = 1280;
constexpr float kFarthestShadow = 45;
/// How far towards the sun a thing may be from the shaded ground.
constexpr float kCasterReach = 30;
constexpr float kLeastRadius = 0.5f;
/// The shadow of anything smaller is lost in the blur, and not worth its draw call.
constexpr float kLeastCasterTexels = 8;
/// The map's radius changes in steps, this many to a doubling; a smooth change would make edges crawl.
constexpr float kRadiusSteps = 5;

/// The part of the ground in view that has something on it.
Bounds ShadedGround(const DrawList& seen) {
    const View& view = seen.GetView();
    const Vec3 middle = FloorPointAt(view, Vec2(0.5f), kFarthestShadow);
    Bounds inView{middle, middle};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        inView.Include(FloorPointAt(view, corner, kFarthestShadow));
        inView.Include(view.PointAt(corner, view.Depth(middle) / 2));
    }
    Bounds things = seen.Meshes().front().bounds;
    for (const DrawList::MeshItem& item : seen.Meshes()) {
        things = {glm::min(things.min, item.bounds.min), glm::max(things.max, item.bounds.max)};
    }
    return {glm::clamp(inView.min, things.min, things.max), glm::clamp(inView.max, things.min, things.max)};
}

}  // namespace

GLuint SunShadows::Draw(const DrawList& seen, SceneUniforms& scene, SurfacePainter& painter, ContentStore& content) {
    if (scene.shadowStrength <= 0 || seen.Meshes().empty()) return 0;
    const Bounds ground = ShadedGround(seen);
    const float needed = std::max(Length(ground.Size()) / 2, kLeastRadius);
    const float radius = std::exp2(std::ceil(std::log2(needed) * kRadiusSteps) / kRadiusSteps);
    const float texel = 2 * radius / kMapSize;

    // The map moves by whole texels, so that shadows stand still while the camera glides.
    const Quat rotation = LookRotation(-scene.toSun);
    const Vec3 center = rotation * (glm::round(Inverse(rotation) * ground.Center() / texel) * texel);
    const float back = radius + kCasterReach;
    const View view(center + scene.toSun * back, rotation,
                    glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius + kCasterReach),
                    seen.GetView().LayerBits());

    DrawList casters(view);
    for (const RendererIndex::Entry* entry : World::Current().Get<RendererIndex>().SeenBy(view)) {
        const bool isLargeEnough = Length(entry->bounds.Size()) > kLeastCasterTexels * texel;
        if (entry->renderer->castsShadows && isLargeEnough) casters.AddRenderer(*entry->renderer, entry->bounds);
    }
    const Batches batches = Batches::From(casters, content, Batches::Purpose::Shadow, &mergedShapes);
    if (batches.batches.empty()) return 0;

    map.Begin(Int2(kMapSize));
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    painter.PaintDepth(batches, view.Matrix());

    const Mat4 toTexture = Compose(Vec3(0.5f), {}, Vec3(0.5f));
    const Mat4 towardsSun = Compose(scene.toSun * texel * 1.5f, {}, Vec3(1));
    scene.shadowMatrix = toTexture * view.Matrix() * towardsSun;
    scene.shadowTexel = {1.0f / kMapSize, texel};
    return map.DepthTexture();
}

}  // namespace Engine::Gl
