#pragma once

#include "engine/render/gl/gpu.h"
#include "engine/render/post_profile.h"

namespace Engine::Gl {

/// Turns a drawn scene into the finished picture: bloom, antialiasing and grading.
class PostChain {
public:
    /// How edges are treated, where the profile asks for antialiasing.
    enum class Edges { Softened, Smoothed };

    /// `target` has the size of `scene`.
    /// Bloom and antialiasing happen where the profile asks for them and the quality level allows them.
    void Finish(Gpu& gpu, const Framebuffer& scene, const PostProfile& profile, bool blooms, Edges edges,
                Target target);

private:
    void DrawBloom(Gpu& gpu, const Framebuffer& scene);

    Framebuffer glow{Framebuffer::Holds::Color};
    Framebuffer halfBlurred{Framebuffer::Holds::Color};
    Framebuffer bloom{Framebuffer::Holds::Color};
};

}  // namespace Engine::Gl
