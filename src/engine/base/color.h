#pragma once

#include "engine/base/maths.h"

namespace Engine {

/// Red, green and blue as a screen shows them (sRGB, 0 to 1; more for things that glow), and opacity.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color From(Vec4 channels) { return {channels.r, channels.g, channels.b, channels.a}; }
    Vec4 Channels() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
    Color operator*(Color tint) const { return From(Channels() * tint.Channels()); }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color Lerp(Color from, Color to, float factor) {
    return Color::From(Lerp(from.Channels(), to.Channels(), factor));
}

}  // namespace Engine
