#pragma once

#include <array>

#include "engine/render/view.h"

namespace Engine {
class PostProfile;
struct AmbienceValues;
}  // namespace Engine

namespace Engine::Gl {

/// What all surfaces of one view share, laid out as the block `Scene` of SurfaceHead.glsl. Colours are linear.
struct SceneUniforms {
    static constexpr int kMostLamps = 12;
    static constexpr int kLampsByQuality[] = {8, 10, kMostLamps};

    Mat4 viewMatrix;
    Mat4 shadowMatrix;
    Vec4 eye;
    Vec3 forward;
    float time = 0;
    Vec3 sky;
    float exposure = 1;
    Vec3 ground;
    float glowScale = 0;
    Vec3 fogColor;
    float padding = 0;
    Vec2 fogRamp;
    Vec2 shadowTexel;
    Vec3 toSun = kUp;
    float shadowStrength = 0;
    Vec3 sunColor;
    float realTime = 0;
    Vec4 toFill;
    Vec4 fillColor;
    std::array<Vec4, kMostLamps> lampPlaces;
    std::array<Vec4, kMostLamps> lampColors;

    /// Takes the clock and the lights from the world.
    static SceneUniforms Gather(const View& view, const AmbienceValues& ambience, const PostProfile& profile,
                                int quality);
};

/// Where the line of sight through a viewport point meets the height 0, or else its point at depth `farthest`.
Vec3 FloorPointAt(const View& view, Vec2 viewport, float farthest);

}  // namespace Engine::Gl
