/*
 * Lays a string once at start: `OnStart` fills in a missing curve and renderer, sets the look,
 * then stores the list from `Points`. A straight string is its two ends, while a curved one has
 * sagging points between them.
 */
#include "game/progression/string_line.h"

namespace Tarnwick {

void StringLine::Describe(Description<StringLine>& self) {
    self.Field("stringTarget", &StringLine::stringTarget);
    self.Field("lineRenderer", &StringLine::lineRenderer);
    self.Field("lineMaterial", &StringLine::lineMaterial);
    self.Field("lineWidth", &StringLine::lineWidth);
    self.Field("lineColor", &StringLine::lineColor);
    self.Field("stringType", &StringLine::stringType);
    self.Field("numSegments", &StringLine::numSegments);
    self.Field("curveStrength", &StringLine::curveStrength);
    self.Field("curveDepth", &StringLine::curveDepth);
    self.Field("bendyCurve", &StringLine::bendyCurve);
}

void StringLine::OnStart() {
    if (!stringTarget) return;
    // The curve is 0 at both ends and 1 halfway, so the string hangs lowest in the middle.
    if (bendyCurve.Keys().empty()) bendyCurve = Curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
    if (!lineRenderer) lineRenderer = Object().GetOrAdd<LineRenderer>();
    lineRenderer->material = lineMaterial;
    lineRenderer->widthMultiplier = lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
    lineRenderer->startColor = lineRenderer->endColor = lineColor;
    lineRenderer->points = Points();
}

std::vector<Vec3> StringLine::Points() const {
    const Vec3 end = stringTarget->Position();
    std::vector<Vec3> points{Position()};
    // With 10 segments, `index` runs from 1 to 8 and `along` from 0.1 to 0.8, which makes 10
    // points with both ends. A value of 2 or less adds none.
    for (int index = 1; stringType == StringType::Curved && index < numSegments - 1; ++index) {
        const float along = static_cast<float>(index) / static_cast<float>(numSegments);
        const Vec3 sag = Vec3(0, curveStrength, curveDepth) * bendyCurve.Evaluate(along);
        points.push_back(GetPointOnLine(Position(), end, along) + sag);
    }
    points.push_back(end);
    return points;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::StringLine>;
