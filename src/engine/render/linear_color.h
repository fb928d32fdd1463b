#pragma once

#include "engine/base/color.h"

namespace Engine {

/// The amounts of light that a screen colour stands for. Opacity is kept as it is.
inline Vec4 ToLinear(Color color) {
    const auto linear = [](float channel) {
        if (channel == 1) return channel;
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return {linear(color.r), linear(color.g), linear(color.b), color.a};
}

}  // namespace Engine
