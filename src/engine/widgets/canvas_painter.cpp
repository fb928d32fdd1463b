/*
 * Collects the canvases that a render pass should show, turns them into one mesh and draws it
 * batch by batch with OpenGL. The service subscribes to two passes when it is constructed:
 * occluded world canvases go into the world pass, and the others go into the overlay pass,
 * followed by the developer overlay. Both passes share the same steps, and differ in which
 * canvases they pick.
 */
#include "engine/widgets/canvas_painter.h"

#include "engine/render/gl/gpu.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_mesh.h"
#include "engine/widgets/overlay.h"

namespace Engine {
namespace {

using Paint = CanvasMesh::Paint;

/// Of the two nearest sizes of a texture, the larger is read: the smaller would look blurred.
constexpr float kSharpBias = -0.49f;

// At most six samplers come about: three filters for reducing times two ways to wrap.
struct GpuState {
    Gl::VertexArray vertexArray;
    Gl::Buffer corners;
    std::map<std::pair<GLint, GLint>, Gl::Sampler> samplers;  ///< By filter and wrap.
};

/// Content's textures repeat, which would bleed their far side into the rim of a picture.
GLuint SamplerFor(const CanvasMesh::Batch& batch, GpuState& state) {
    const Texture& texture = *batch.texture;
    const GLint magnified = texture.filter == Texture::Filter::Nearest ? GL_NEAREST : GL_LINEAR;
    const bool mipmapped =
        texture.filter == Texture::Filter::Mipmapped && !texture.IsTarget() && batch.paint != Paint::Letters;
    const GLint reduced = mipmapped ? GL_LINEAR_MIPMAP_NEAREST : magnified;
    const GLint wrap = batch.paint == Paint::Tiled ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    // The magnifying filter needn't be in the key: reading with mipmaps always goes with linear,
    // and otherwise both filters are the same.
    const auto [entry, isNew] = state.samplers.try_emplace({reduced, wrap});
    const GLuint sampler = entry->second;
    if (isNew) {
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, reduced);
        glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, magnified);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
        if (mipmapped) glSamplerParameterf(sampler, GL_TEXTURE_LOD_BIAS, kSharpBias);
    }
    return sampler;
}

std::string_view DefinesFor(const CanvasMesh::Batch& batch) {
    if (batch.paint == Paint::Plain) return "";
    if (batch.paint == Paint::Letters) return "#define LETTERS";
    // Clamped and Tiled batches must carry a texture, since it is dereferenced here.
    return batch.texture->IsTarget() ? "#define SOLID_TEXTURE" : "#define TEXTURE";
}

void Submit(const CanvasMesh& mesh, const DrawPass& pass) {
    if (mesh.Batches().empty()) return;
    using Corner = CanvasMesh::Corner;
    GpuState& state = pass.gpu.State<GpuState>();
    glBindVertexArray(state.vertexArray);
    Gl::Fill<Corner>(GL_ARRAY_BUFFER, state.corners, mesh.Corners());
    // The counts follow the fields of Corner, and the numbers 0 to 3 are the attribute locations
    // that the shader reads. A change to one of the three needs the others to follow.
    Gl::FloatAttribute(0, 4, sizeof(Corner), offsetof(Corner, position));
    Gl::FloatAttribute(1, 2, sizeof(Corner), offsetof(Corner, uv));
    Gl::FloatAttribute(2, 4, sizeof(Corner), offsetof(Corner, color));
    Gl::FloatAttribute(3, 2, sizeof(Corner), offsetof(Corner, edge));

    // On a target 800 wide, 0.5 becomes pixel 600. Both ends of a clip are rounded and the size is
    // taken from them, so clips that share an edge leave no gap and don't overlap.
    const auto toPixel = [&](Vec2 point) { return Int2(glm::round((point + 1.0f) / 2.0f * Vec2(pass.size))); };
    glEnable(GL_SCISSOR_TEST);
    for (const CanvasMesh::Batch& batch : mesh.Batches()) {
        // A batch whose program can't be used is skipped, and the others are still drawn.
        if (!pass.gpu.ProgramNamed("Canvas", DefinesFor(batch)).Use()) continue;
        if (batch.texture) {
            pass.gpu.Bind(0, *batch.texture);
            glBindSampler(0, SamplerFor(batch, state));
        }
        const Int2 corner = toPixel(batch.clip.min);
        const Int2 size = toPixel(batch.clip.max) - corner;
        glScissor(corner.x, corner.y, size.x, size.y);
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        ++pass.gpu.work.drawCalls;
        pass.gpu.work.triangles += batch.count / 3;
    }
    // Later drawing would otherwise be cut to the last batch's rectangle, and textures on unit 0
    // would be read through its sampler, which overrides their own parameters.
    glDisable(GL_SCISSOR_TEST);
    glBindSampler(0, 0);
}

/// From back to front.
CanvasMesh MeshOfCanvases(const DrawPass& pass, bool inScene) {
    struct Seen {
        const Canvas* canvas;
        Mat4 toClip;
    };
    std::vector<Seen> seen;
    for (const Ref<Canvas>& canvas : FindAll<Canvas>()) {
        // `inScene` splits the canvases between the two passes, so that an enabled one is
        // considered in exactly one of them.
        if (!canvas->IsEnabled() || (canvas->space == Canvas::Space::World && canvas->occluded) != inScene) continue;
        // Drawn among the things of the scene, it is one of them: a camera that leaves out its layer leaves it out.
        if (inScene && pass.view && !pass.view->Shows(canvas->Object().GetLayer().Index())) continue;
        if (const std::optional<Mat4> toClip = canvas->ToClip(pass.view)) seen.push_back({canvas.Get(), *toClip});
    }
    // False sorts before true, so world canvases come first; then lower orders, then the greater
    // clip z of the origin. Screen canvases all have z 0, so those of equal order stay as FindAll
    // gave them, which needs the stable sort.
    std::ranges::stable_sort(seen, {}, [](const Seen& each) {
        return std::tuple(each.canvas->space == Canvas::Space::Screen, each.canvas->order, -each.toClip[3].z);
    });

    CanvasMesh mesh(pass.size);
    for (const Seen& each : seen) mesh.AddCanvas(*each.canvas, each.toClip);
    return mesh;
}

}  // namespace

CanvasPainter::CanvasPainter() {
    Graphics().onWorldPass.Subscribe(this, &CanvasPainter::PaintInScene);
    Graphics().onOverlayPass.Subscribe(this, &CanvasPainter::PaintOverlay);
}

void CanvasPainter::PaintInScene(const DrawPass& pass) {
    Submit(MeshOfCanvases(pass, true), pass);
}

void CanvasPainter::PaintOverlay(const DrawPass& pass) {
    CanvasMesh mesh = MeshOfCanvases(pass, false);
    // Added after the canvases, so it lies on top of them. The clip is whole again by now, but
    // space, tint and paint are still those that the last widget left.
    Overlay().Draw(mesh);
    Submit(mesh, pass);
}

}  // namespace Engine
