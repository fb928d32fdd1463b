/*
 * Redraws a line renderer's points from the current positions of a list of scene objects, at the
 * start and whenever UpdateLines is called; the points do not follow the objects by themselves.
 */
#include "game/fossils/schematic_path.h"

#include "engine/effects/line_renderer.h"

namespace Tarnwick {

void SchematicPath::Describe(Description<SchematicPath>& self) {
    self.Field("linePoints", &SchematicPath::linePoints);
    self.Field("lineRenderer", &SchematicPath::lineRenderer);
    self.Field("animator", &SchematicPath::animator);
    self.Operation("SetUnlock", &SchematicPath::SetUnlock);
    self.Operation("Hide", &SchematicPath::Hide);
    self.Operation("UpdateLines", &SchematicPath::UpdateLines);
}

void SchematicPath::UpdateLines() {
    // With no points listed, the renderer keeps the line it has.
    if (!lineRenderer || linePoints.empty()) return;
    lineRenderer->points.clear();
    for (const auto& point : linePoints) {
        // A missing point is left out, so its neighbours are joined directly.
        if (point) lineRenderer->points.push_back(point->Position());
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SchematicPath>;
