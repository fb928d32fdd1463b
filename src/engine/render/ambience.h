#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// The light that fills a scene, and what lies behind it.
struct AmbienceValues {
    Color sky{0.55f, 0.55f, 0.62f};    ///< Falls on what faces up.
    Color ground{0.36f, 0.3f, 0.28f};  ///< Falls on what faces down.
    Color background{0.08f, 0.06f, 0.07f};
    /// Things fade into the background between these distances from the camera; not at all if they are equal.
    float fogStart = 0;
    float fogEnd = 0;

    /// The mean of the light from all sides.
    Color AmbientColor() const { return Lerp(ground, sky, 0.5f); }
};

/// Gives a scene its ambient light, background and fog.
class Ambience : public Component, public AmbienceValues {
public:
    static void Describe(Description<Ambience>& ambience);

    /// Those of the newest enabled ambience, or the defaults.
    static AmbienceValues Current();
};

}  // namespace Engine
