/*
 * Draws a rectangle of colour or texture, whole or filled in part. `Draw` first settles the area
 * and the texture coordinates from the fit, then hands both to one of two paths: a fan of
 * triangles for a radial fill, or a grid of nine slices for the rest. The same natural size,
 * texels over density, drives the layout and the fit.
 */
#include "engine/widgets/picture.h"

#include "engine/widgets/canvas_mesh.h"

namespace Engine {
namespace {

constexpr float kFullTurn = 360;
constexpr float kQuarterTurn = 90;

/// Where a clock's hand at that angle leaves the unit square.
Vec2 OnRim(float degrees) {
    const Vec2 hand(std::sin(Radians(degrees)), std::cos(Radians(degrees)));
    // Dividing by the larger component stretches the hand to the square's edge: 0 degrees gives
    // (0.5, 1), 45 gives (1, 1) and 90 gives (1, 0.5).
    return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

}  // namespace

void Picture::Describe(Description<Picture>& picture) {
    picture.Base<Widget>();
    picture.Field("texture", &Picture::texture);
    picture.Field("color", &Picture::color);
    picture.Field("fit", &Picture::fit);
    picture.Field("border", &Picture::border);
    picture.Field("density", &Picture::density);
    picture.Field("fill", &Picture::fill);
    picture.Field("fillAmount", &Picture::fillAmount);
}

Vec2 Picture::ContentSize(Vec2 room) const {
    const Vec2 natural = NaturalSize();
    if (natural.x <= 0 || natural.y <= 0 || border != Vec2(0) || fit == Fit::Tile) return natural;
    // A given width wins over a given height. A natural size of 200 by 100 in a room 300 wide
    // becomes 300 by 150.
    return natural * (room.x > 0 ? room.x / natural.x : room.y > 0 ? room.y / natural.y : 1);
}

void Picture::Draw(CanvasMesh& mesh, Rect area) const {
    const Vec2 natural = NaturalSize();
    // The negated test also turns away a NaN. A texture without extent must stop here, since the
    // sizes below are divided by it.
    if (!(fillAmount > 0) || (texture && std::min(natural.x, natural.y) <= 0)) return;
    Rect uvs = CanvasMesh::kWholeTexture;
    if (texture) {
        // For an area of 200 by 100 and a natural size of 100 by 100 this is (2, 1). `Inside` then
        // draws 100 by 100, `Cover` shows the middle half of the texture's height, and `Tile`
        // repeats it twice across.
        const Vec2 times = area.Size() / natural;
        if (fit == Fit::Inside) area = Rect::Around(area.Center(), natural * std::min(times.x, times.y));
        if (fit == Fit::Cover) uvs = Rect::Around(uvs.Center(), times / std::max(times.x, times.y));
        if (fit == Fit::Tile) uvs.max = times;
        mesh.SetPaint(fit == Fit::Tile ? CanvasMesh::Paint::Tiled : CanvasMesh::Paint::Clamped, texture.Get());
    } else {
        mesh.SetPaint(CanvasMesh::Paint::Plain);
    }
    fill == Fill::Radial ? DrawSector(mesh, area, uvs) : DrawSlices(mesh, area, uvs);
}

Rect Picture::FilledPart(Rect area) const {
    const Vec2 missing = area.Size() * (1 - Clamp01(fillAmount));
    if (fill == Fill::FromLeft) area.max.x -= missing.x;
    if (fill == Fill::FromRight) area.min.x += missing.x;
    if (fill == Fill::FromBottom) area.max.y -= missing.y;
    if (fill == Fill::FromTop) area.min.y += missing.y;
    return area;
}

void Picture::DrawSlices(CanvasMesh& mesh, Rect area, Rect uvs) const {
    // Half the area is the most a rim can take, so opposite rims meet but never cross. The
    // texture's rim is not cut down with it, so a small area squeezes the border.
    const Vec2 rim = texture ? glm::min(border, area.Size() / 2.0f) : Vec2();
    const Vec2 uvRim = texture ? border / NaturalSize() : Vec2();
    const std::array cuts{area.min, area.min + rim, area.max - rim, area.max};
    const std::array uvCuts{uvs.min, uvs.min + uvRim, uvs.max - uvRim, uvs.max};
    const Rect filled = FilledPart(area);
    for (size_t y = 0; y + 1 < cuts.size(); ++y) {
        for (size_t x = 0; x + 1 < cuts.size(); ++x) {
            const Rect slice{{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}};
            const Rect sliceUvs{{uvCuts[x].x, uvCuts[y].y}, {uvCuts[x + 1].x, uvCuts[y + 1].y}};
            const Rect shown{glm::max(slice.min, filled.min), glm::min(slice.max, filled.max)};
            // Without a border the outer slices are empty and only the middle is drawn. Skipping
            // them also keeps `toUv` from dividing by a slice size of zero.
            if (shown.Size().x <= 0 || shown.Size().y <= 0) continue;
            // A slice cut by the fill takes the matching part of its texture, so the picture is
            // cropped and not squashed.
            const auto toUv = [&](Vec2 point) { return sliceUvs.At((point - slice.min) / slice.Size()); };
            mesh.AddQuad(shown, color, {toUv(shown.min), toUv(shown.max)});
        }
    }
}

void Picture::DrawSector(CanvasMesh& mesh, Rect area, Rect uvs) const {
    const float end = Clamp01(fillAmount) * kFullTurn;
    std::vector<Vec2> points{Vec2(0.5f), OnRim(0)};
    // The square's corners lie at 45, 135, 225 and 315 degrees, and each one passed needs a point
    // or the fan would cut it off. A fill of 0.5 ends at 180 and takes the first two.
    for (float corner = kQuarterTurn / 2; corner < end; corner += kQuarterTurn) points.push_back(OnRim(corner));
    points.push_back(OnRim(end));
    mesh.AddFan(points, area, color, uvs);
}

}  // namespace Engine

template class Registered<Engine::Picture>;
