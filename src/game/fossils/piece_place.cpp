#include "game/fossils/piece_place.h"

#include "engine/physics/collider.h"
#include "game/fossils/fossil_initializer.h"
#include "game/fossils/fossil_piece.h"

namespace Tarnwick {
namespace {

/// Pieces may lie this far into each other and still both come to rest on their outlines.
constexpr float kTolerableOverlap = 0.01f;

/// What keeps the piece from dropping or from being noticed by an outline; empty if nothing does.
std::string FaultOf(Ref<FossilPiece> piece) {
    if (!piece) return "An outline wants no piece.";
    if (Resources().Template(piece->Name()) != &piece->Object()) {
        return fmt::format("'{}' is no template of its own, so it can't drop.", piece->Name());
    }
    if (!piece->Get<FossilInitializer>()) {
        return fmt::format("'{}' has no FossilInitializer, so it would never wake once dropped.", piece->Name());
    }
    if (!piece->myCollider || piece->myCollider->Object().Parent() != &piece->Object()) {
        return fmt::format("'{}' needs its collider on a direct child for an outline to notice it.", piece->Name());
    }
    return "";
}

/// The stretch of the axis that the piece's collider covers.
std::pair<float, float> Shadow(const PiecePlace& place, Vec3 axis) {
    const Bounds box = place.piece->myCollider->WorldBounds();
    const float middle = dot(place.ToOuter(box.Center()), axis);
    const float reach = dot(box.Size() / 2.0f, glm::abs(Inverse(place.Rotation()) * axis));
    return {middle - reach, middle + reach};
}

bool Overlap(const PiecePlace& a, const PiecePlace& b) {
    const std::array axes{a.Rotation() * kRight, a.Rotation() * kForward, b.Rotation() * kRight,
                          b.Rotation() * kForward};
    return std::ranges::all_of(axes, [&](Vec3 axis) {
        const auto [aLow, aHigh] = Shadow(a, axis);
        const auto [bLow, bHigh] = Shadow(b, axis);
        return std::min(aHigh, bHigh) - std::max(aLow, bLow) > kTolerableOverlap;
    });
}

}  // namespace

void CheckPlaces(const std::vector<PiecePlace>& places, std::vector<std::string>& faults) {
    std::vector<PiecePlace> sound;
    for (const PiecePlace& place : places) {
        if (const std::string fault = FaultOf(place.piece); !fault.empty()) {
            faults.push_back(fault);
            continue;
        }
        for (const PiecePlace& earlier : sound) {
            if (!Overlap(earlier, place)) continue;
            faults.push_back(fmt::format("'{}' and '{}' can't both lie on their outlines.", earlier.piece->Name(),
                                         place.piece->Name()));
        }
        sound.push_back(place);
    }
}

}  // namespace Tarnwick
