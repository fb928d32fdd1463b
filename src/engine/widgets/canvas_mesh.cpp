/*
 * Turns a canvas and the widgets below it into coloured triangles in clip space. AddTree goes from
 * parent to child, setting the space and tint before a widget draws; what is then added ends in
 * AddFan, which opens a new batch when paint, texture or clip differs from the last one. The clip
 * narrows on the way down and is put back on the way up.
 */
#include "engine/widgets/canvas_mesh.h"

#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/layout.h"

namespace Engine {
namespace {

/// Anything fainter would change no pixel.
constexpr float kLeastAlpha = 0.002f;

}  // namespace

void CanvasMesh::AddCanvas(const Canvas& canvas, const Mat4& toClip) {
    // This already includes the groups on the canvas and above it, so AddTree multiplies in only
    // those of the children.
    const Color canvasTint = CanvasGroup::TintAt(canvas.Object());
    if (canvasTint.a >= kLeastAlpha) AddTree(Layout::PlaceOf(canvas.Object()), toClip, canvasTint);
}

void CanvasMesh::AddTree(const Layout::Place& place, const Mat4& canvasToClip, Color treeTint) {
    const Rect outerClip = clip;
    if (place.widget) {
        treeTint = treeTint * place.widget->emphasis.tint;
        SetSpace(canvasToClip * place.toCanvas, treeTint);
        // A widget with its origin behind the eye, or scaled to nothing, is left out with all
        // below it. The clip hasn't been narrowed yet, so there is nothing to put back.
        if (PixelsPerUnit() == 0) return;
        if (place.widget->IsEnabled()) place.widget->Draw(*this, place.Area());
        if (place.widget->clips) {
            const Rect own = Layout::BoundsOf(place.Area(), space);
            // Clamping leaves the overlap. A widget from 2 to 3 within a clip from -1 to 1 becomes
            // 1 to 1, which shows nothing.
            clip = {glm::clamp(own.min, clip.min, clip.max), glm::clamp(own.max, clip.min, clip.max)};
        }
    }
    for (const Layout::Place& child : Layout::PlaceChildren(place)) {
        if (!child.object->IsActive() || dynamic_cast<const Canvas*>(child.widget)) continue;
        const Ref<CanvasGroup> group = child.object->Get<CanvasGroup>();
        const Color childTint = group ? treeTint * group->Tint() : treeTint;
        if (childTint.a >= kLeastAlpha) AddTree(child, canvasToClip, childTint);
    }
    clip = outerClip;
}

void CanvasMesh::SetSpace(const Mat4& toClip, Color spaceTint) {
    space = toClip;
    tint = spaceTint;
}

void CanvasMesh::SetPaint(Paint value, const Texture* valueTexture) {
    paint = value;
    texture = valueTexture;
}

float CanvasMesh::PixelsPerUnit() const {
    if (space[3].w <= 0) return 0;
    // Clip space is 2 across, hence the division: an axis of length 0.5 with w at 1 covers 250
    // pixels of a target 1000 wide.
    const auto pixelsAlong = [&](int axis) { return Length(Vec2(space[axis]) * Vec2(targetSize)) / (2 * space[3].w); };
    return std::sqrt(pixelsAlong(0) * pixelsAlong(1));
}

void CanvasMesh::AddQuad(Rect area, Color color, Rect uvs, Vec2 edge) {
    static const Vec2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    AddFan(kCorners, area, color, uvs, edge);
}

void CanvasMesh::AddFan(std::span<const Vec2> points, Rect area, Color color, Rect uvs, Vec2 edge) {
    color = color * tint;
    if (color.a < kLeastAlpha || area.Size().x <= 0 || area.Size().y <= 0) return;
    if (batches.empty() || batches.back().paint != paint || batches.back().texture != texture ||
        batches.back().clip != clip) {
        batches.push_back({paint, texture, clip, static_cast<int>(corners.size()), 0});
    }
    const Vec4 channels = color.WithAlpha(Clamp01(color.a)).Channels();
    // Four points give two triangles, (0, 1, 2) and (0, 2, 3). The corners are written out in
    // full, without indices.
    for (size_t last = 2; last < points.size(); ++last) {
        for (const Vec2& point : {points[0], points[last - 1], points[last]}) {
            corners.push_back({space * Vec4(area.At(point), 0, 1), uvs.At(point), channels, edge});
            ++batches.back().count;
        }
    }
}

}  // namespace Engine
