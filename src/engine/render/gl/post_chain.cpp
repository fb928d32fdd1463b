#include "engine/render/gl/post_chain.h"

namespace Engine::Gl {
namespace {

/// The bloom is worked out this many pixels high, so that it is as wide at every resolution.
constexpr int kBloomHeight = 90;
constexpr float kBloomGain = 2.2f;
/// The texture reads of each pixel of the blur.
constexpr int kBlurReads = 7;
/// The step in brightness from which an edge is smoothed, by preset.
constexpr float kEdgeThresholds[] = {0.2f, 0.14f, 0.1f, 0.07f, 0.045f};
constexpr float kContrastPerDoubling = 6;

}  // namespace

void PostChain::Finish(Gpu& gpu, const Framebuffer& scene, const PostProfile& profile, bool blooms, Edges edges,
                       Target target) {
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    blooms = blooms && profile.bloomIntensity > 0;
    if (blooms) DrawBloom(gpu, scene);

    const int preset = Clamp(profile.antialiasingPreset, 0, PostProfile::kBestAntialiasing);
    std::string defines;
    if (blooms) defines += "#define BLOOMING\n";
    if (profile.antialiasing && edges == Edges::Smoothed) defines += "#define ANTIALIASED\n";
    if (profile.antialiasing && edges == Edges::Softened) defines += "#define SOFTENED\n";
    if (preset == PostProfile::kBestAntialiasing) defines += "#define LONG_EDGES\n";

    target.Bind();
    const Program& finish = gpu.ProgramNamed("PostFinish", defines);
    if (!finish.Use()) return;
    BindTexture(1, blooms ? bloom.ColorTexture() : 0);
    BindTexture(0, scene.ColorTexture());
    finish.Set("uBloom", 1);
    finish.Set("uTexel", 1.0f / Vec2(scene.Size()));
    finish.Set("uBloomIntensity", profile.bloomIntensity * kBloomGain);
    finish.Set("uEdgeThreshold", kEdgeThresholds[preset]);
    finish.Set("uContrast", std::exp2(profile.contrast / kContrastPerDoubling));
    finish.Set("uSaturation", profile.saturation);
    finish.Set("uVignette", profile.vignette);
    gpu.CoverTarget();
}

void PostChain::DrawBloom(Gpu& gpu, const Framebuffer& scene) {
    const Int2 size(Clamp(kBloomHeight * scene.Size().x / scene.Size().y, 1, 4 * kBloomHeight), kBloomHeight);
    const auto pass = [&](std::string_view name, const Framebuffer& from, Framebuffer& to, Int2 toSize, Vec2 step,
                          int reads = 0) {
        to.Begin(toSize);
        const Program& program = gpu.ProgramNamed(name);
        if (!program.Use()) return;
        BindTexture(0, from.ColorTexture());
        program.Set("uStep", step);
        // Told rather than written into the shader, whose compiler would then copy each read out.
        if (reads > 0) program.Set("uReads", reads);
        gpu.CoverTarget();
    };
    const Vec2 texel = 1.0f / Vec2(size);
    pass("PostGlow", scene, glow, size * 2, texel / 8.0f);
    pass("PostBlur", glow, halfBlurred, size, {texel.x * 0.75f, 0}, kBlurReads);
    pass("PostBlur", halfBlurred, bloom, size, {0, texel.y * 0.75f}, kBlurReads);
}

}  // namespace Engine::Gl
