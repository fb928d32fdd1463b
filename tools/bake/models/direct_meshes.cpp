/*
 * Builds surfaces by laying out rings of points and stitching each to the next. The sphere goes
 * through the lathe, the box and the prism through Capped, while the lathe, the tube and the rock
 * end in Closed. All rings of one surface have equally many points, so a pole is a ring of
 * coincident points.
 */
#include "bake/models/direct_meshes.h"

namespace Bake {
namespace {

Surface Closed(const PointRows& rings) {
    Surface surface = Stitch(rings, true);
    FaceOutwards(surface);
    return surface;
}

std::vector<Vec3> AtDepth(const Outline& outline, float z) {
    std::vector<Vec3> ring;
    for (const Vec2& point : outline) ring.emplace_back(point, z);
    return ring;
}

/// A prism whose bevels lead from the outline to a cap of equally many points.
Surface Capped(const Outline& outline, const Outline& cap, float halfDepth, float bevel) {
    // The rings run from the front cap to the back one. This surface doesn't pass through
    // FaceOutwards, so their order and the winding of the caps below decide which way the faces
    // look.
    Surface surface = Stitch({AtDepth(cap, halfDepth), AtDepth(outline, halfDepth - bevel),
                              AtDepth(outline, bevel - halfDepth), AtDepth(cap, -halfDepth)},
                             true);
    Outline distinct = cap;
    // A box's cap holds each corner twice to match its outline point for point; the repeats are
    // dropped before triangulating.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    for (const auto& [a, b, c] : Triangulate(distinct)) {
        AddTriangle(surface, {a, halfDepth}, {b, halfDepth}, {c, halfDepth});
        // Swapping b and c reverses the winding, so that the back cap faces along -z.
        AddTriangle(surface, {a, -halfDepth}, {c, -halfDepth}, {b, -halfDepth});
    }
    return surface;
}

}  // namespace

Vec2 OnCircle(int index, int count) {
    // The half step puts the first of four points at 45 degrees instead of on the x axis.
    const float angle = 2 * kPi * (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
    return {std::cos(angle), std::sin(angle)};
}

Surface BoxMesh(Vec3 halfSize, float bevel) {
    Outline outline, cap;
    for (const Vec2& sign : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
        const Vec2 inner = (Vec2(halfSize) - bevel) * sign;
        // The two bevel points swap order from corner to corner to keep the outline anticlockwise:
        // (1, 1) steps along x first, (-1, 1) along y first.
        const Vec2 first = sign.x == sign.y ? Vec2(1, 0) : Vec2(0, 1);
        outline.insert(outline.end(), {inner + first * sign * bevel, inner + (1.0f - first) * sign * bevel});
        cap.insert(cap.end(), 2, inner);
    }
    return Capped(outline, cap, halfSize.z, bevel);
}

Surface SphereMesh(Vec3 radii, int sides) {
    // Eight sides give 4 bands from pole to pole, with 3 rings between the poles.
    const int bands = (sides + 1) / 2;
    Outline profile{{0, -1}};
    for (int band = 1; band < bands; ++band) {
        const float angle = kPi * static_cast<float>(band) / static_cast<float>(bands);
        profile.emplace_back(std::sin(angle), -std::cos(angle));
    }
    profile.emplace_back(0, 1);
    Surface surface = LatheMesh(profile, sides);
    Transform(surface, Compose({}, {}, radii));
    return surface;
}

Surface TubeMesh(const std::vector<Vec4>& beads, int sides) {
    // A ring 0.7 ahead and 0.7 wide lies about 0.99 radii from the bead, nearly on the sphere.
    constexpr float kShoulder = 0.7f;  // Where, in radii, the one ring of a rounded end lies.
    PointRows rings;
    Vec3 heading = kUp;
    Quat frame;
    const auto addRing = [&](Vec4 bead, float ahead, float width) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 across = OnCircle(side, sides) * width;
            ring.push_back(Vec3(bead) + frame * Vec3(across.x, ahead, across.y) * bead.w);
        }
    };
    for (size_t i = 0; i < beads.size(); ++i) {
        // An inner bead faces along the line between its two neighbours, an end bead along its
        // only segment.
        const Vec3 next = DirectionOf(beads[std::min(i + 1, beads.size() - 1)] - beads[i == 0 ? 0 : i - 1]);
        // Each turn is added to the frame so far, which carries the sides on from ring to ring
        // instead of choosing them afresh.
        frame = FromToRotation(heading, next) * frame;
        heading = next;
        if (i == 0) {
            addRing(beads[i], -1, 0);
            addRing(beads[i], -kShoulder, kShoulder);
        }
        addRing(beads[i], 0, 1);
    }
    addRing(beads.back(), kShoulder, kShoulder);
    addRing(beads.back(), 1, 0);
    return Closed(rings);
}

Surface LatheMesh(const Outline& profile, int sides) {
    PointRows rings;
    // One step more than there are points repeats the first ring and closes the profile. For a
    // sphere that last strip runs along the axis and has no width.
    for (size_t i = 0; i <= profile.size(); ++i) {
        const Vec2 point = profile[i % profile.size()];
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 across = OnCircle(side, sides) * point.x;
            ring.emplace_back(across.x, point.y, across.y);
        }
    }
    return Closed(rings);
}

Surface PrismMesh(const Outline& outline, float halfDepth, float bevel) {
    // Capped pairs the two outlines by index, so the inset one must have as many points as the
    // original.
    return Capped(outline, Inset(outline, bevel), halfDepth, bevel);
}

Surface RockMesh(Vec3 halfSize, int sides, RandomSource& random) {
    const Vec2 kProfile[] = {{0.8f, -0.85f}, {1, 0}, {0.68f, 0.8f}};
    constexpr float kJitter = 0.22f;
    PointRows rings{std::vector(sides, Vec3(0, -halfSize.y, 0))};
    float twist = random.Range(0, 360);
    for (const Vec2& level : kProfile) {
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 across = OnCircle(side, sides) * level.x;
            const Vec3 point = AngleAxis(twist, kUp) * Vec3(across.x, level.y, across.y);
            // The jitter is added before scaling, so it reaches at most 0.22 of the half size
            // along each axis.
            ring.push_back((point + random.InsideSphere() * kJitter) * halfSize);
        }
        // Half a side's turn: with 6 sides each ring is 30 degrees on from the last, which sets
        // its corners over the middles of the edges below, jitter aside.
        twist += 180.0f / static_cast<float>(sides);
    }
    rings.emplace_back(sides, Vec3(0, halfSize.y, 0));
    return Closed(rings);
}

}  // namespace Bake
