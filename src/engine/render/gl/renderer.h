#pragma once

#include "engine/render/camera.h"
#include "engine/render/gl/post_chain.h"
#include "engine/render/gl/sun_shadows.h"

namespace Engine::Gl {

/// Draws the current world.
class Renderer {
public:
    explicit Renderer(ContentStore& content) : gpu(content), painter(gpu), shadows(gpu), mergedShapes(gpu) {}

    /// The cameras' targets, then the main camera's picture scaled to `window`, then the overlay.
    void DrawFrame(Target window);
    /// The same, into an image.
    Image CaptureFrame(Int2 size);
    Image Snapshot(const Camera& camera, Int2 size);

    /// Of the last frame.
    Gpu::Work LastWork() const { return gpu.work; }

private:
    void DrawTargets();
    /// `scratch` keeps its size from frame to frame only if each use has its own. A target that is no picture, such as
    /// a mask, gets what was drawn as it is: without bloom, grading or smoothing.
    void DrawCamera(const Camera& camera, Framebuffer& scratch, Target target, bool isPicture = true);

    Gpu gpu;
    SurfacePainter painter;
    SunShadows shadows;
    MergedShapes mergedShapes;
    PostChain post;
    Framebuffer mainScene{Framebuffer::Holds::ColorAndDepth};
    Framebuffer otherScene{Framebuffer::Holds::ColorAndDepth};
    Framebuffer unscaledPicture{Framebuffer::Holds::Color};
};

}  // namespace Engine::Gl
