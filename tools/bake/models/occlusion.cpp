/*
 * Darkens the corners that little light reaches, by casting rays around each one's normal and
 * storing the openness in the alpha of its colour. BakeOcclusion first gathers the faces of all
 * nodes into blockers by shade group, so only nodes of one group shade each other. Positions are
 * compared across nodes as they stand, so a group must share one space.
 */
#include "bake/models/model.h"

namespace Bake {
namespace {

constexpr int kRays = 32;
constexpr float kDarkest = 0.25f;

struct Blocker {
    Vec3 corner, edge1, edge2, normal, center;
    float radius;

    explicit Blocker(const Face& face)
        : corner(face.corners[0].position),
          edge1(face.corners[1].position - corner),
          edge2(face.corners[2].position - corner),
          normal(face.AreaNormal()),
          center(face.Center()),
          radius(std::max(
              {Distance(center, corner), Distance(center, corner + edge1), Distance(center, corner + edge2)})) {}

    /// How far the ray goes before it meets the front of this triangle, or `limit`.
    float Stops(Vec3 from, Vec3 way, float limit) const {
        const float approach = -dot(way, normal);
        const Vec3 offset = from - corner;
        const float height = dot(offset, normal);
        // Expects a start in front of the plane, which is how Openness picks its blockers. Rays
        // that run parallel or away, with an approach of zero or less, then leave here too, and
        // the division below never meets zero.
        if (height >= limit * approach) return limit;
        const Vec3 sweep = cross(offset, way);
        const float u = dot(edge2, sweep), v = -dot(edge1, sweep);
        return u >= 0 && v >= 0 && u + v <= approach ? height / approach : limit;
    }
};

float Openness(const Corner& corner, const std::vector<Blocker>& blockers, float reach, std::optional<float> ground) {
    constexpr float kGoldenAngle = 2.39996f;
    // Lifts the start off the surface, so that the faces around the corner don't block it.
    const Vec3 from = corner.position + corner.normal * (reach * 0.03f);
    std::vector<const Blocker*> near;
    for (const Blocker& blocker : blockers) {
        const Vec3 away = from - blocker.center;
        const float range = reach + blocker.radius;
        if (dot(away, away) < range * range && dot(away, blocker.normal) > 0) near.push_back(&blocker);
    }
    const Quat frame = FromToRotation(kUp, corner.normal);
    float shade = 0;
    for (int ray = 0; ray < kRays; ++ray) {
        const float share = (static_cast<float>(ray) + 0.5f) / kRays, angle = static_cast<float>(ray) * kGoldenAngle;
        // The root crowds the rays towards the normal in proportion to the cosine, so that a plain
        // average will do: the first leans out by 0.125, the last by 0.992.
        const float lean = std::sqrt(share);
        const Vec3 way = frame * Vec3(std::cos(angle) * lean, std::sqrt(1 - share), std::sin(angle) * lean);
        // A start at height 1 over ground at 0, with way.y at -0.5, gets 2 units far; a start
        // below the ground gets 0.
        float free = ground && way.y < 0 ? Clamp((*ground - from.y) / way.y, 0.0f, reach) : reach;
        for (const Blocker* blocker : near) free = blocker->Stops(from, way, free);
        // Near blockers count for more: one at half the reach adds 0.75.
        shade += 1 - (free / reach) * (free / reach);
    }
    return Lerp(1.0f, kDarkest, shade / kRays);
}

}  // namespace

void BakeOcclusion(Model& model, float reach, std::optional<float> ground) {
    if (reach <= 0) return;
    std::map<int, std::vector<Blocker>> groups;
    for (const Model::Node& node : model.nodes) {
        for (const Face& face : node.surface) groups[node.shadeGroup].emplace_back(face);
    }
    for (Model::Node& node : model.nodes) {
        std::map<std::array<float, 6>, float> known;
        for (Face& face : node.surface) {
            for (Corner& corner : face.corners) {
                const Vec3 p = corner.position, n = corner.normal;
                const auto [entry, isNew] = known.try_emplace({p.x, p.y, p.z, n.x, n.y, n.z});
                if (isNew) entry->second = Openness(corner, groups[node.shadeGroup], reach, ground);
                corner.color.a = entry->second;
            }
        }
    }
}

}  // namespace Bake
