/*
 * Reads the colouring of a part and applies it to the corners of finished faces. Tints are layered
 * over a base colour, each with a strength that depends on the corner's position or normal.
 * Positions and normals must therefore be final, and in the model's space, before a look is
 * applied.
 */
#include "bake/models/look.h"

#include <glm/gtc/color_space.hpp>

#include "bake/formulas/noise.h"

namespace Bake {
namespace {

using Pattern = Look::Tint::Pattern;

Look::Tint ReadTint(Pattern pattern, Settings settings, const Mat4& placement) {
    Look::Tint tint{pattern, settings.Need<Color>("color"), settings.Get("amount", 1.0f)};
    if (pattern == Pattern::Fade) {
        // A bare number is a height.
        const auto point = [&](std::string_view key) -> Vec3 {
            const auto value = settings.Need<Value>(key);
            // Moved into the model's space once, here, because corners are compared with it there.
            return placement * Vec4(value.IsNumber() ? kUp * value.AsFloat() : Read<Vec3>(value), 1);
        };
        tint.from = point("from");
        tint.to = point("to");
    } else if (pattern != Pattern::Top) {
        tint.size = settings.Positive("size", Vec3(0.2f));
    }
    settings.RejectOthers();
    return tint;
}

float Strength(const Look::Tint& tint, const Corner& corner) {
    const Vec3 point = corner.position, span = tint.to - tint.from;
    switch (tint.pattern) {
        // The share of the way along the span: between heights 0 and 2, a point at 0.5 gets 0.25.
        case Pattern::Fade: return Clamp01(dot(point - tint.from, span) / dot(span, span));
        case Pattern::Mottle: return Clamp01(0.5f + Noise(point / tint.size));
        case Pattern::Strata:
            // Bands repeat every `size.y` units of height, and the noise makes them wavy.
            return Clamp01(0.5f + std::sin(2 * kPi * point.y / tint.size.y + 2 * Noise(point * 2.0f)));
        case Pattern::Top: return glm::smoothstep(0.3f, 0.9f, corner.normal.y);
    }
    return 0;
}

}  // namespace

bool Look::Change(Settings& settings, const Mat4& placement) {
    const Look before = *this;
    // A new colour drops inherited tints, but must do so before this item's own are added below.
    if (settings.Has("color")) tints.clear();
    color = settings.Get("color", color);
    material = settings.Name("material", material);
    uvScale = settings.Get("uv", uvScale);
    for (const auto& [word, pattern] : {std::pair{"mottle", Pattern::Mottle},
                                        {"strata", Pattern::Strata},
                                        {"fade", Pattern::Fade},
                                        {"top", Pattern::Top}}) {
        if (const Value* map = settings.Take(word)) {
            tints.push_back(ReadTint(pattern, {word, *map, settings.Variables()}, placement));
        }
    }
    // Naming the same colour again still counts as a change, so a cutting shape can ask for it
    // explicitly.
    return settings.Has("color") || *this != before;
}

void Look::Apply(Face& face) const {
    const Vec3 facing = glm::abs(face.AreaNormal());
    for (Corner& corner : face.corners) {
        Color shade = color;
        // Later tints cover earlier ones, in the order in which `Change` reads them, not that of
        // the file.
        for (const Tint& tint : tints) shade = Lerp(shade, tint.color, Strength(tint, corner) * tint.amount);
        // Blending is done in sRGB; the vertex colours of glTF are linear.
        corner.color = Vec4(glm::convertSRGBToLinear(glm::clamp(Vec3(shade.Channels()), 0.0f, 1.0f)), 1);
        if (uvScale == 0) continue;
        const Vec3 at = corner.position * uvScale;
        // The whole face is projected along its dominant axis, so its corners never use different
        // planes.
        const bool isLevel = facing.y >= std::max(facing.x, facing.z);
        corner.uv = isLevel ? Vec2(at.x, -at.z) : Vec2(facing.x > facing.z ? at.z : at.x, -at.y);
    }
}

}  // namespace Bake
