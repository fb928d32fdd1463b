#pragma once

#include "engine/base/curve.h"
#include "engine/effects/line_renderer.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A piece of string from this object to another. It is laid once, and doesn't follow either end.
class StringLine : public Component {
public:
    enum class StringType { Straight, Curved };

    Ref<SceneObject> stringTarget;
    Ref<LineRenderer> lineRenderer;  ///< One is added if none.
    Asset<Material> lineMaterial;
    float lineWidth = 0.01f;  ///< Also the line's multiplier, so the string is as wide as the square of this.
    Color lineColor;
    StringType stringType = StringType::Curved;
    int numSegments = 10;
    float curveStrength = -0.3f;                  ///< Along the world's y, where `bendyCurve` is 1,
    float curveDepth = -0.3f;                     ///< and along its z.
    Curve bendyCurve{std::vector<Curve::Key>()};  ///< An arch if it has no keys.

    static void Describe(Description<StringLine>& self);

    static Vec3 GetPointOnLine(Vec3 pointA, Vec3 pointB, float distance) {
        return pointA + (pointB - pointA) * distance;
    }

private:
    void OnStart() override;

    std::vector<Vec3> Points() const;
};

}  // namespace Tarnwick
