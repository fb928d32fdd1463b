#pragma once

#include <unordered_map>

#include "engine/render/gl/surface_painter.h"

namespace Engine {
class MeshRenderer;
}

namespace Engine::Gl {

/// The sun's shadow map, fitted to the ground that a camera sees.
class SunShadows {
public:
    explicit SunShadows(Gpu& gpu) : stillShapes(gpu), movingShapes(gpu) {}

    /// Draws the map for the things in `seen` and tells `scene` how to read it. Gives its texture, or 0 if nothing
    /// casts a shadow.
    GLuint Draw(const DrawList& seen, SceneUniforms& scene, SurfacePainter& painter, ContentStore& content);

private:
    /// What the map of still casters was drawn from.
    struct Drawn {
        Mat4 view;
        size_t casters;  ///< A fingerprint of them.

        bool operator==(const Drawn&) const = default;
    };

    /// What was last seen of a caster.
    struct Caster {
        size_t fingerprint = 0;
        int changedIn = 0;
        int seenIn = 0;
        bool inStillMap = false;  ///< Drawn into the still map as it stands.
    };

    /// Most casters stand still for long stretches, the ground above all. Those are drawn into `still` only when they,
    /// or the map's place, change; each picture copies it and adds those that move.
    Framebuffer still{Framebuffer::Holds::ShadowDepth};
    Framebuffer map{Framebuffer::Holds::ShadowDepth};
    std::optional<Drawn> stillDrawn;
    int stillDrawnIn = 0;
    // Only looked into, never walked in an order that shows.
    std::unordered_map<const MeshRenderer*, Caster> known;
    MergedShapes stillShapes;
    MergedShapes movingShapes;
};

}  // namespace Engine::Gl
