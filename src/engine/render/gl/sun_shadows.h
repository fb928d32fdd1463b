#pragma once

#include "engine/render/gl/surface_painter.h"

namespace Engine::Gl {

/// The sun's shadow map, fitted to the ground that a camera sees.
class SunShadows {
public:
    explicit SunShadows(Gpu& gpu) : mergedShapes(gpu) {}

    /// Draws the map for the things in `seen` and tells `scene` how to read it. Gives its texture, or 0 if nothing
    /// casts a shadow.
    GLuint Draw(const DrawList& seen, SceneUniforms& scene, SurfacePainter& painter, ContentStore& content);

private:
    Framebuffer map{Framebuffer::Holds::ShadowDepth};
    MergedShapes mergedShapes;
};

}  // namespace Engine::Gl
