#pragma once

#include "engine/base/description.h"
#include "engine/scene/asset.h"

namespace Engine {

/// What is done to a camera's picture after the scene is drawn. A data asset.
class PostProfile : public Resource {
public:
    static constexpr int kBestAntialiasing = 4;

    float exposure = 0;  ///< Stops: each doubles the light.
    float contrast = 0;  ///< 0 changes nothing, 3 is harsh and -3 flat.
    float saturation = 1;
    float vignette = 0.3f;        ///< How much darker the corners are.
    float bloomIntensity = 0.5f;  ///< There is no bloom at the lowest quality level.
    float bloomThreshold = 1;     ///< The brightness from which a surface blooms in earnest; 1 is white.
    bool antialiasing = true;
    int antialiasingPreset = 3;  ///< From 0, the fastest, to `kBestAntialiasing`.

    static void Describe(Description<PostProfile>& profile);
};

}  // namespace Engine
