/*
 * Draws the current world: first the cameras that have a texture as target, then the main camera
 * into the window, directly or by way of a picture of another size, and last the overlay. For each
 * camera it collects a draw list, gathers the scene's uniforms, draws into a scratch framebuffer
 * with depth and then has the post chain finish the result or copies it as it is. Captures and
 * snapshots take the same path into a temporary framebuffer and read it back.
 */
#include "engine/render/gl/renderer.h"

#include "engine/render/ambience.h"
#include "engine/render/drawer.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"

namespace Engine::Gl {
namespace {

/// The power of light that a screen value roughly is.
constexpr float kGamma = 2.2f;

DrawList Collect(const View& view) {
    DrawList list(view);
    for (const RendererIndex::Entry* entry : World::Current().Get<RendererIndex>().SeenBy(view)) {
        list.AddRenderer(*entry->renderer, entry->bounds);
    }
    // The index has already chosen the renderers that the view sees; drawers are tested only for
    // being enabled and for their layer.
    for (const Ref<Drawer>& drawer : FindAll<Drawer>()) {
        if (!drawer->IsEnabled() || !view.Shows(drawer->Object().GetLayer().Index())) continue;
        Guarded(drawer.Get(), [&] { drawer->Draw(list); });
    }
    return list;
}

// A clear obeys the depth mask, and SetPassState leaves that off, so without turning it on the old
// depths would stay.
void Clear(Color color) {
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

template <class Draw>
Image DrawIntoImage(Int2 size, Draw draw) {
    // A side of zero or less becomes one pixel: 0 x 600 gives 1 x 600.
    Image image(std::max(size.x, 1), std::max(size.y, 1));
    Framebuffer framebuffer(Framebuffer::Holds::Color);
    const Target target = framebuffer.Begin(image.Size());
    draw(target);
    // The read below takes the framebuffer bound for reading, which the drawing may have changed.
    target.Bind();
    glReadPixels(0, 0, image.Width(), image.Height(), GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels().data());
    for (Pixel& pixel : image.Pixels()) pixel.a = Pixel().a;
    return image;
}

}  // namespace

void Renderer::DrawFrame(Target window) {
    gpu.BeginFrame();
    DrawTargets();

    const Ref<Camera> camera = Camera::Main();
    const Int2 pictureSize = Graphics().PictureSize();
    if (!camera) {
        window.Bind();
        Clear(kBlack);
    } else if (pictureSize == window.size) {
        DrawCamera(*camera, mainScene, window);
    } else {
        const Target picture = unscaledPicture.Begin(pictureSize);
        DrawCamera(*camera, mainScene, picture);
        // Only the drawing side is bound here: the blit relies on DrawCamera leaving the picture
        // bound for reading.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, window.framebuffer);
        glBlitFramebuffer(0, 0, picture.size.x, picture.size.y, 0, 0, window.size.x, window.size.y, GL_COLOR_BUFFER_BIT,
                          GL_LINEAR);
    }

    window.Bind();
    SetPassState(false);
    // The overlay's view is made for the window's size, even where the picture has another.
    // Handlers get null without a main camera, and the view lives only until Raise returns.
    const std::optional<View> view = camera ? std::optional(camera->GetView(window.size)) : std::nullopt;
    Graphics().onOverlayPass.Raise({gpu, window.size, view ? &*view : nullptr});
}

Image Renderer::CaptureFrame(Int2 size) {
    return DrawIntoImage(size, [&](Target target) { DrawFrame(target); });
}

Image Renderer::Snapshot(const Camera& camera, Int2 size) {
    gpu.BeginFrame();
    return DrawIntoImage(size, [&](Target target) { DrawCamera(camera, otherScene, target); });
}

void Renderer::DrawTargets() {
    for (const Ref<Camera>& camera : FindAll<Camera>()) {
        Framebuffer* target = camera->IsEnabled() && camera->target ? gpu.TargetOf(*camera->target) : nullptr;
        const bool isPicture = camera->target && camera->target->TargetHolds() == Texture::Holds::Color;
        if (target) DrawCamera(*camera, otherScene, target->Begin(camera->target->Size()), isPicture);
    }
}

void Renderer::DrawCamera(const Camera& camera, Framebuffer& scratch, Target target, bool isPicture) {
    const int quality = Graphics().Quality();
    const PostProfile profile = camera.profile ? *camera.profile : PostProfile();
    AmbienceValues ambience = Ambience::Current();
    // Gather also takes the fog's colour from this, so distant things fade into the camera's own
    // background.
    ambience.background = camera.background.value_or(ambience.background);

    const View view = camera.GetView(target.size);
    const DrawList list = Collect(view);
    SceneUniforms scene = SceneUniforms::Gather(view, ambience, profile, quality);
    // A mask keeps what was drawn as it is, and the sun's shadows have no part in it.
    const bool hasShadows = quality == GraphicsService::kTopQuality && isPicture;
    // This must come before PaintPicture, which uploads the scene: it fills in the shadow matrix
    // and texel size.
    const GLuint shadowMap = hasShadows ? shadows.Draw(list, scene, painter, gpu.Content()) : 0;

    const Target drawn = scratch.Begin(target.size);
    // Exposure counts in doublings of light, but this is a screen value, so an exposure of 1
    // scales it by 2^(1 / 2.2), about 1.37. Alpha holds glow, and the background has none.
    Clear(Color::From(ambience.background.Channels() * std::exp2(profile.exposure / kGamma)).WithAlpha(0));
    const Batches batches = Batches::From(list, gpu.Content(), Batches::Purpose::Picture, &mergedShapes,
                                          Batches::UnseenError(quality, target.size.y));
    painter.PaintPicture(batches, scene, {quality, shadowMap, target.size.y});
    // The last batch leaves its own blending, culling and depth writes behind; handlers start from
    // a known state.
    SetPassState(true);
    Graphics().onWorldPass.Raise({gpu, target.size, &view});

    // Smoothing the edges costs a software rasteriser nearly as much as all of the lighting; softening them, an eighth
    // of that.
    using Edges = PostChain::Edges;
    const Edges edges = quality > 0 ? Edges::Smoothed : Edges::Softened;
    if (isPicture) return post.Finish(gpu, scratch, profile, quality > 0, edges, target);
    // Both sides have the same size, so this copies pixel for pixel.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
    glBlitFramebuffer(0, 0, drawn.size.x, drawn.size.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace Engine::Gl
