#include "engine/render/gl/sun_shadows.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/clock.h"

namespace Engine::Gl {
namespace {

constexpr int kMapSize = 1280;
constexpr float kFarthestShadow = 45;
/// How far towards the sun a thing may be from the shaded ground.
constexpr float kCasterReach = 30;
constexpr float kLeastRadius = 0.5f;
/// The shadow of anything smaller is lost in the blur, and not worth its draw call.
constexpr float kLeastCasterTexels = 8;
/// Nor does a caster's lightest stand-in show in the blur where it strays less than this, in heights of the map.
constexpr float kUnseenStray = 1.5f / kMapSize;
/// The map's radius changes in steps, this many to a doubling; a smooth change would make edges crawl.
constexpr float kRadiusSteps = 5;
/// The map follows the camera in steps of this many texels, and reaches that much further, so that it stays in place
/// while the camera glides and the still casters need not be drawn again.
constexpr float kStepTexels = 32;
/// A caster counts as still once it has neither moved nor changed for so many frames.
constexpr int kStillFrames = 30;
/// Casters that have come to rest join the still map together: once it was drawn this many frames ago, or once so many
/// wait that drawing them with those that move costs more.
constexpr int kMostFramesWaitingForStillMap = 4 * kStillFrames;
constexpr size_t kMostCastersWaitingForStillMap = 64;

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

/// Whether the shadow of what lies in `bounds` may fall where the camera sees: anywhere on its way from there away from
/// the sun, down to `lowest`.
bool MayShowShadow(const Bounds& bounds, Vec3 toSun, float lowest, const View& sight) {
    if (toSun.y <= 0) return true;
    const Vec3 shift = toSun * (-std::max(bounds.max.y - lowest, 0.0f) / toSun.y);
    Bounds reach = bounds;
    reach.Include(bounds.min + shift);
    reach.Include(bounds.max + shift);
    return sight.Sees(reach);
}

void Combine(size_t& seed, size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15 + (seed << 6) + (seed >> 2);
}

template <class T>
void CombineBits(size_t& seed, const T& value) {
    Combine(seed, std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value}));
}

/// Differs, but for a rare accident, whenever a renderer changes in what its shadow may depend on, short of a move.
size_t Fingerprint(const MeshRenderer& renderer) {
    const Mesh& mesh = *renderer.GetMesh();
    size_t seed = mesh.GetRevision().Number();
    CombineBits(seed, &mesh);
    for (size_t submesh = 0; submesh < mesh.Data().submeshes.size(); ++submesh)
        CombineBits(seed, renderer.GetMaterial(submesh).Get());
    CombineBits(seed, renderer.tint);
    for (const Properties::Entry& entry : renderer.overrides.Entries()) {
        Combine(seed, std::hash<std::string>()(entry.name));
        CombineBits(seed, entry.numbers);
        CombineBits(seed, entry.texture.Get());
    }
    return seed;
}

/// Tells whether a renderer's shadow changes while it stands still: its shader moves vertices with the clock.
class MovesOnItsOwn {
public:
    explicit MovesOnItsOwn(ContentStore& content) : content(content) {}

    bool operator()(const MeshRenderer& renderer) {
        for (size_t submesh = 0; submesh < renderer.GetMesh()->Data().submeshes.size(); ++submesh) {
            const Material* material = renderer.GetMaterial(submesh).Get();
            const auto [found, isNew] = known.try_emplace(material, false);
            if (isNew && material) {
                const std::shared_ptr<const SurfaceShader> shader = SurfaceShader::Find(content, material->shader);
                found->second = shader && shader->displaces && shader->readsClock;
            }
            if (found->second) return true;
        }
        return false;
    }

private:
    ContentStore& content;
    // Only looked into, never walked.
    std::map<const Material*, bool> known;
};

}  // namespace

GLuint SunShadows::Draw(const DrawList& seen, SceneUniforms& scene, SurfacePainter& painter, ContentStore& content) {
    if (scene.shadowStrength <= 0 || seen.Meshes().empty()) return 0;
    const Bounds ground = ShadedGround(seen);
    const float needed = std::max(Length(ground.Size()) / 2, kLeastRadius);
    const float fitted = std::exp2(std::ceil(std::log2(needed) * kRadiusSteps) / kRadiusSteps);
    const float radius = fitted * (1 + 2 * kStepTexels / kMapSize);
    const float texel = 2 * radius / kMapSize;

    // The map moves by whole texels, so that shadows stand still while the camera glides.
    const Quat rotation = LookRotation(-scene.toSun);
    const float step = kStepTexels * texel;
    const Vec3 center = rotation * (glm::round(Inverse(rotation) * ground.Center() / step) * step);
    const float back = radius + kCasterReach;
    const View view(center + scene.toSun * back, rotation,
                    glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, back + radius + kCasterReach),
                    seen.GetView().LayerBits());

    DrawList stillCasters(view);
    DrawList movingCasters(view);
    const int now = Time().FrameCount();
    MovesOnItsOwn movesOnItsOwn(content);
    // The still map as it was drawn, checked against what is still now; and as it would be with the casters that have
    // come to rest since.
    Drawn kept{view.Matrix(), 0};
    Drawn withNewlyStill = kept;
    std::vector<std::pair<const RendererIndex::Entry*, Caster*>> newlyStill;
    float lowest = ground.min.y;
    for (const DrawList::MeshItem& item : seen.Meshes()) lowest = std::min(lowest, item.bounds.min.y);
    const auto mayShowShadow = [&](const RendererIndex::Entry& entry) {
        return MayShowShadow(entry.bounds, scene.toSun, lowest, seen.GetView());
    };
    for (const RendererIndex::Entry* entry : World::Current().Get<RendererIndex>().SeenBy(view)) {
        const MeshRenderer& renderer = *entry->renderer;
        if (!renderer.castsShadows || Length(entry->bounds.Size()) <= kLeastCasterTexels * texel) continue;
        Caster& caster = known[&renderer];
        const size_t fingerprint = Fingerprint(renderer);
        if (std::exchange(caster.fingerprint, fingerprint) != fingerprint) caster.changedIn = now;
        caster.seenIn = now;
        const int lastChange = std::max(entry->settledIn, caster.changedIn);
        const bool isStill = lastChange <= now - kStillFrames && !movesOnItsOwn(renderer);
        // What moves is drawn in every frame, and only where its shadow may be seen; the still map stays whole, so that
        // a gliding camera need not have it drawn again.
        if (!isStill) {
            caster.inStillMap = false;
            if (mayShowShadow(*entry)) movingCasters.AddRenderer(renderer, entry->bounds);
            continue;
        }
        size_t asDrawn = 0;
        CombineBits(asDrawn, &renderer);
        Combine(asDrawn, fingerprint);
        CombineBits(asDrawn, lastChange);
        Combine(withNewlyStill.casters, asDrawn);
        if (caster.inStillMap) {
            Combine(kept.casters, asDrawn);
            stillCasters.AddRenderer(renderer, entry->bounds);
        } else {
            newlyStill.emplace_back(entry, &caster);
        }
    }
    // A renderer that is gone may leave its place to another.
    if (now % kStillFrames == 0) std::erase_if(known, [&](const auto& each) { return each.second.seenIn < now; });

    // Whatever moved or went from the still map needs it drawn again at once. Things that have come to rest since can
    // wait, drawn with those that move, and join it together.
    const bool promotes = !newlyStill.empty() && (newlyStill.size() > kMostCastersWaitingForStillMap ||
                                                  now - stillDrawnIn >= kMostFramesWaitingForStillMap);
    if (kept != stillDrawn || promotes) {
        for (const auto& [entry, caster] : newlyStill) {
            stillCasters.AddRenderer(*entry->renderer, entry->bounds);
            caster->inStillMap = true;
        }
        newlyStill.clear();
        const Batches batches =
            Batches::From(stillCasters, content, Batches::Purpose::Shadow, &stillShapes, kUnseenStray);
        still.Begin(Int2(kMapSize));
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        painter.PaintDepth(batches, view.Matrix(), kUnseenStray);
        stillDrawn = withNewlyStill;
        stillDrawnIn = now;
    }
    for (const auto& [entry, caster] : newlyStill) {
        if (mayShowShadow(*entry)) movingCasters.AddRenderer(*entry->renderer, entry->bounds);
    }
    const Batches moving = Batches::From(movingCasters, content, Batches::Purpose::Shadow, &movingShapes, kUnseenStray);
    if (stillCasters.Meshes().empty() && moving.batches.empty()) return 0;
    GLuint texture = still.DepthTexture();
    if (!moving.batches.empty()) {
        const Target target = map.Begin(Int2(kMapSize));
        glBindFramebuffer(GL_READ_FRAMEBUFFER, still.Begin(Int2(kMapSize)).framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        glBlitFramebuffer(0, 0, kMapSize, kMapSize, 0, 0, kMapSize, kMapSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
        target.Bind();
        painter.PaintDepth(moving, view.Matrix(), kUnseenStray);
        texture = map.DepthTexture();
    }

    const Mat4 toTexture = Compose(Vec3(0.5f), {}, Vec3(0.5f));
    const Mat4 towardsSun = Compose(scene.toSun * texel * 1.5f, {}, Vec3(1));
    scene.shadowMatrix = toTexture * view.Matrix() * towardsSun;
    scene.shadowTexel = {1.0f / kMapSize, texel};
    return texture;
}

}  // namespace Engine::Gl
