/*
 * Turns the settings of one item into a shape. ReadShape picks a reader from kReaders by the
 * settings' word, and the reader returns either triangles or, unless `crisp` is set, a distance
 * function with its bounds. Some readers only prepare input for a shared one: Capsule and Tube
 * make beads for Strung, while Cylinder, Torus and Lathe make profiles for Spun. Rock, Quad and
 * Sheet come as triangles in either case.
 */
#include "bake/models/shape.h"

#include <fmt/format.h>

#include "bake/formulas/distances.h"
#include "bake/models/direct_meshes.h"

namespace Bake {
namespace {

/// Edges for each span of a curve and for each rounded corner.
int CurveSteps(Settings& settings, bool crisp) {
    const int steps = settings.Positive("steps", 2);
    return crisp ? steps : 5;
}
int CornerSteps(bool crisp) {
    return crisp ? 1 : 4;
}

int Sides(Settings& settings, int fallback) {
    return std::max(3, settings.Get("sides", fallback));
}

template <class Point>
std::vector<Point> Points(Settings& settings, std::string_view key, size_t least) {
    // The callers count on `least`: with a single point, Tube would divide by zero.
    auto points = settings.Need<std::vector<Point>>(key);
    if (points.size() < least) settings.Fail(fmt::format("needs at least {} points in '{}'", least, key));
    return points;
}

Shape Direct(Surface surface) {
    return {.surface = std::move(surface)};
}

Shape Box(Settings& settings, bool crisp) {
    const Vec3 half = settings.Positive("size", Vec3(1)) * 0.5f;
    // A bevel can't exceed the smallest half, or the box inside it would have a negative size.
    const float bevel = Clamp(settings.Get("bevel", 0.0f), 0.0f, std::min({half.x, half.y, half.z}));
    if (crisp) return Direct(BoxMesh(half, bevel));
    // Measures to a box smaller by the bevel and takes the bevel off again, which rounds the edges
    // without moving the flat sides. The `abs` folds all eight octants onto one.
    return {[=](Vec3 p) { return CornerDistance(glm::abs(p) - half + bevel) - bevel; }, {-half, half}};
}

Shape Sphere(Settings& settings, bool crisp) {
    const Vec3 radii = settings.Positive("radius", Vec3(0.5f));
    const int sides = Sides(settings, 10);
    if (crisp) return Direct(SphereMesh(radii, sides));
    const auto distance = [=](Vec3 p) {
        // Dividing by the slope makes up for the stretched space. For a ball it is exact: with
        // radius 0.5 and p at 1 from the middle, scaled is 2, slope is 4 and the result 0.5.
        // Uneven radii give an estimate. Right in the middle the slope is 0, hence the fallback to
        // the smallest radius.
        const float scaled = Length(p / radii), slope = Length(p / (radii * radii));
        return slope > 0 ? scaled * (scaled - 1) / slope : -std::min({radii.x, radii.y, radii.z});
    };
    return {distance, {-radii, radii}};
}

/// Each bead is a point and the radius there.
Shape Strung(Settings& settings, const std::vector<Vec4>& beads, bool crisp) {
    const int sides = Sides(settings, 6);
    if (crisp) return Direct(TubeMesh(beads, sides));
    Bounds bounds{beads[0], beads[0]};
    for (const Vec4& bead : beads) {
        bounds.Include(Vec3(bead) - bead.w);
        bounds.Include(Vec3(bead) + bead.w);
    }
    const auto distance = [beads](Vec3 p) {
        float nearest = 1e6f;
        for (size_t i = 1; i < beads.size(); ++i) {
            const Vec4 span = beads[i] - beads[i - 1];
            const Vec3 axis(span), offset = p - Vec3(beads[i - 1]);
            // Finds the nearest place on the axis between two beads, to take off the radius there:
            // between radii 0.1 and 0.3, a t of 0.5 takes off 0.2.
            const float t = Clamp01(dot(offset, axis) / dot(axis, axis));
            nearest = std::min(nearest, Length(offset - axis * t) - beads[i - 1].w - span.w * t);
        }
        return nearest;
    };
    return {distance, bounds};
}

Shape Capsule(Settings& settings, bool crisp) {
    const Vec2 radii = settings.Positive("radius", Vec2(0.1f));
    return Strung(settings, {{settings.Get("from", Vec3(0)), radii.x}, {settings.Need<Vec3>("to"), radii.y}}, crisp);
}

Shape Tube(Settings& settings, bool crisp) {
    const Vec2 radii = settings.Positive("radius", Vec2(0.1f));
    const auto points = Points<Value>(settings, "points", 2);
    std::vector<Vec4> beads;
    for (const Value& point : points) {
        const float along = static_cast<float>(beads.size()) / static_cast<float>(points.size() - 1);
        // A point of four numbers brings its own radius; the others blend the two radii by their
        // index, so three points lie at 0, 0.5 and 1.
        beads.push_back(point.Size() == 4 ? Read<Vec4>(point) : Vec4(Read<Vec3>(point), Lerp(radii.x, radii.y, along)));
    }
    const int steps = CurveSteps(settings, crisp);
    return Strung(settings, settings.Get("curved", true) ? CurveThrough(beads, steps, false) : beads, crisp);
}

Shape Spun(Settings& settings, Outline profile, bool crisp) {
    // Corners on the axis are left alone, so that the profile still ends there.
    profile = RoundCorners(profile, settings.Get("bevel", 0.0f), CornerSteps(crisp), true);
    const int sides = Sides(settings, 12);
    if (crisp) return Direct(LatheMesh(profile, sides));
    Bounds bounds{{0, profile[0].y, 0}, {0, profile[0].y, 0}};
    for (const Vec2& point : profile) {
        bounds.Include({point.x, point.y, point.x});
        bounds.Include({-point.x, point.y, -point.x});
    }
    return {[profile](Vec3 p) { return SignedDistance(profile, {Length(Vec2(p.x, p.z)), p.y}, true); }, bounds};
}

Shape Cylinder(Settings& settings, bool crisp) {
    Vec2 radii = settings.Positive("radius", Vec2(0.5f));
    const float half = settings.Positive("height", 1.0f) / 2;
    // Runs from the middle of the base outwards, up and back to the axis. A cone loses the third
    // point, so its side goes straight to the tip and the second radius has no effect.
    Outline profile{{0, -half}, {radii.x, -half}, {radii.y, half}, {0, half}};
    if (settings.Word() == "cone") profile.erase(profile.begin() + 2);
    return Spun(settings, profile, crisp);
}

Shape Torus(Settings& settings, bool crisp) {
    const float radius = settings.Positive("radius", 0.5f), half = settings.Positive("thickness", 0.1f) / 2;
    const int edges = 3 * CurveSteps(settings, crisp);
    Outline profile;
    for (int i = 0; i < edges; ++i) profile.push_back(Vec2(radius, 0) + OnCircle(i, edges) * half);
    return Spun(settings, profile, crisp);
}

Shape Lathe(Settings& settings, bool crisp) {
    Outline profile = Points<Vec2>(settings, "profile", 2);
    const bool loop = settings.Get("loop", false);
    const int steps = CurveSteps(settings, crisp);
    if (settings.Get("curved", false)) profile = CurveThrough(profile, steps, loop);
    // A curve can swing past its points and across the axis, where a radius has no meaning. This
    // comes before the ends are closed, since that depends on x > 0.
    for (Vec2& point : profile) point.x = std::max(point.x, 0.0f);
    // Closes an open profile with flat ends: one that stops at (0.3, 1) gets (0, 1) added. A loop
    // has no ends to close.
    if (!loop && profile.back().x > 0) profile.emplace_back(0, profile.back().y);
    if (!loop && profile.front().x > 0) profile.insert(profile.begin(), {0, profile.front().y});
    return Spun(settings, profile, crisp);
}

Shape Extrude(Settings& settings, bool crisp) {
    Outline outline = Anticlockwise(Points<Vec2>(settings, "outline", 3));
    const int steps = CurveSteps(settings, crisp);
    if (settings.Get("curved", false)) outline = CurveThrough(outline, steps, true);
    outline = RoundCorners(outline, settings.Get("corners", 0.0f), crisp ? steps : CornerSteps(crisp));
    const float half = settings.Positive("depth", 0.1f) / 2;
    const float bevel = Clamp(settings.Get("bevel", 0.0f), 0.0f, half);
    if (crisp) return Direct(PrismMesh(outline, half, bevel));
    Bounds bounds{{outline[0], -half}, {outline[0], half}};
    for (const Vec2& point : outline) bounds.Include({point, 0});
    const auto distance = [=](Vec3 p) {
        // Treats the distances to the outline and to the flat ends as the two sides of a corner,
        // rounded by the bevel as in Box.
        return CornerDistance(Vec2(SignedDistance(outline, p), std::abs(p.z) - half) + bevel) - bevel;
    };
    return {distance, bounds};
}

Shape Rock(Settings& settings, bool) {
    const Vec3 half = settings.Positive("size", Vec3(1)) * 0.5f;
    return Direct(RockMesh(half, Sides(settings, 6), settings.Variables().Random()));
}

Shape Quad(Settings& settings, bool) {
    const Vec2 size = settings.Positive("size", Vec2(1)), half = size * 0.5f;
    Surface surface =
        Stitch({{{-half.x, 0, -half.y}, {half.x, 0, -half.y}}, {{-half.x, 0, half.y}, {half.x, 0, half.y}}}, false);
    for (Face& face : surface) {
        // The picture's top lies towards +z: z = -half.y gives a v of 1, z = half.y gives 0.
        for (Corner& corner : face.corners) corner.uv = Vec2(corner.position.x, -corner.position.z) / size + 0.5f;
    }
    return {.surface = surface, .hasOwnUvs = true};
}

Shape Sheet(Settings& settings, bool) {
    const PointRows rows = Points<std::vector<Vec3>>(settings, "rows", 2);
    for (const auto& row : rows) {
        // Stitch indexes each row by the length of the one before it, so a shorter row would be
        // read past its end.
        if (row.size() != rows[0].size()) settings.Fail("needs equally many points in each row");
    }
    return Direct(Stitch(rows, settings.Get("loop", false)));
}

const std::map<std::string_view, Shape (*)(Settings&, bool)> kReaders{
    {"box", Box},           {"sphere", Sphere}, {"capsule", Capsule}, {"tube", Tube},
    {"cylinder", Cylinder}, {"cone", Cylinder}, {"torus", Torus},     {"lathe", Lathe},
    {"extrude", Extrude},   {"rock", Rock},     {"quad", Quad},       {"sheet", Sheet}};

}  // namespace

bool IsShapeWord(std::string_view word) {
    return kReaders.contains(word);
}

Shape ReadShape(Settings& settings, bool crisp) {
    // Throws std::out_of_range for a word that isn't in the table, so IsShapeWord has to be asked
    // first.
    return kReaders.at(settings.Word())(settings, crisp);
}

}  // namespace Bake
