#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A sun that shines along its object's +z, or a lamp that shines all round.
///
/// The brightest directional light is the sun and the next a fill light; further ones are ignored. Of the point
/// lights, those nearest to the middle of the view shine.
class Light : public Component {
public:
    enum class Type { Point, Directional };

    Type type = Type::Point;
    Color color;
    float intensity = 1;
    float range = 6;               ///< World units; a point light has faded to nothing there.
    float shadowStrength = 0.85f;  ///< Only the sun casts shadows, and only at the top quality level.

    static void Describe(Description<Light>& light);
};

}  // namespace Engine
