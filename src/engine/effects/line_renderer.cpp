/*
 * Draws a line as a strip of quads in two passes over its points. The first brings them into world
 * space and measures the length; the second needs that length to place each point's width, colour
 * and texture coordinate along the way.
 */
#include "engine/effects/line_renderer.h"

namespace Engine {

void LineRenderer::Describe(Description<LineRenderer>& line) {
    line.Field("points", &LineRenderer::points);
    line.Field("worldSpace", &LineRenderer::worldSpace);
    line.Field("startWidth", &LineRenderer::startWidth);
    line.Field("endWidth", &LineRenderer::endWidth);
    line.Field("widthMultiplier", &LineRenderer::widthMultiplier);
    line.Field("startColor", &LineRenderer::startColor);
    line.Field("endColor", &LineRenderer::endColor);
    line.Field("textureLength", &LineRenderer::textureLength);
    line.Field("material", &LineRenderer::material);
}

void LineRenderer::Draw(DrawList& list) const {
    std::vector<Vec3> path;
    float length = 0;
    for (const Vec3& point : points) {
        path.push_back(worldSpace ? point : Object().ToWorld(point));
        if (path.size() > 1) length += Distance(path.back(), path[path.size() - 2]);
    }
    // Fewer than two points, or points that all coincide, leave nothing to draw, and `part` would
    // divide by zero.
    if (length <= 0) return;

    list.BeginQuads(material ? *material : *plain, path[path.size() / 2]);
    std::array<DrawList::Corner, 4> quad;
    float travelled = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        const Vec3 before = path[i == 0 ? 0 : i - 1];
        const Vec3 after = path[std::min(i + 1, path.size() - 1)];
        travelled += Distance(before, path[i]);
        const float part = travelled / length;
        // Adding unit directions makes the joint follow the bisector of both segments, however
        // long each is. At an end, `before` or `after` is the point itself.
        const Vec3 heading = Normalized(path[i] - before) + Normalized(after - path[i]);
        const float width = Lerp(startWidth, endWidth, part) * widthMultiplier;
        const Vec3 side = Normalized(cross(heading, list.GetView().Forward())) * (width / 2);
        // With a texture length of 2, a point 5 units along gets u = 2.5, in the third repeat.
        const float u = textureLength > 0 ? travelled / textureLength : part;
        const Color color = Lerp(startColor, endColor, part);
        // The last pair of corners, swapped, opens the next quad, so the corners go round its edge
        // and neighbours share a side. The first point only fills that pair.
        quad = {quad[3], quad[2], {path[i] + side, {u, 0}, color}, {path[i] - side, {u, 1}, color}};
        if (i > 0) list.AddQuad(quad);
    }
}

}  // namespace Engine

template class Registered<Engine::LineRenderer>;
