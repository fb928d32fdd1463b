/*
 * Turns an ordered list of fossil pieces into a flat floor plan. Join lays the pieces out in a
 * space of their own, with the first at the origin; Footprint measures that plan, SlabSize adds
 * the margin, and Places carries it into the world. OnCreate then makes one outline per place and
 * fits the slab to the same size. No plan is kept: whoever needs one runs Join again on the
 * current list.
 */
#include "game/fossils/schematic_layout.h"

#include "engine/render/mesh_renderer.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door_template.h"

namespace Tarnwick {
namespace {

/// A connector as seen from above.
struct Socket {
    Vec3 position;
    float yaw = 0;
};

/// In the piece's own space.
std::vector<Socket> SocketsOf(const FossilPiece& piece) {
    std::vector<Socket> sockets;
    for (const auto& connector : piece.Object().GetAllInChildren<FossilConnector>()) {
        const Vec3 outward = connector->Object().LocalRotation() * kForward;
        // Heights are dropped, as the plan is flat. Yaw 0 is +z and yaw 90 is +x, which is why x
        // comes first in atan2.
        sockets.push_back({WithY(connector->Object().LocalPosition(), 0), Degrees(std::atan2(outward.x, outward.z))});
    }
    return sockets;
}

/// The first piece is at the origin.
std::vector<PiecePlace> Join(const std::vector<Ref<FossilPiece>>& pieces) {
    std::vector<PiecePlace> places;
    std::vector<Socket> open;  // The next to be taken is the last.
    for (const auto& piece : pieces) {
        // A null entry ends the plan here; later pieces are not tried.
        if (!piece) break;
        std::vector<Socket> own = SocketsOf(*piece);
        PiecePlace place{piece};
        if (!places.empty()) {
            if (open.empty() || own.empty()) break;
            // The turn that makes a connector face the open one. With the open one at yaw 0 the
            // goal is 180, so connectors at 90 and 180 need turns of 90 and 0, and the second is
            // chosen.
            const auto yawWith = [&](const Socket& socket) { return DeltaAngle(socket.yaw, open.back().yaw + 180); };
            const auto joining = std::ranges::min_element(own, {}, [&](auto each) { return std::abs(yawWith(each)); });
            place.yaw = yawWith(*joining);
            // Puts the two connectors on the same spot. This has to read open.back() before the
            // pop below, as does yawWith.
            place.position = open.back().position - place.Rotation() * joining->position;
            open.pop_back();
            own.erase(joining);
        }
        // The stack is taken from its end, so reversing leaves the piece's first connector on top.
        // A limb is thus followed outwards before older connectors get their turn.
        std::ranges::reverse(own);
        for (const Socket& socket : own) open.push_back({place.ToOuter(socket.position), place.yaw + socket.yaw});
        places.push_back(place);
    }
    return places;
}

Bounds Footprint(const std::vector<PiecePlace>& places) {
    Bounds all;
    for (const PiecePlace& place : places) {
        const Vec2 size = place.piece->placementSize;
        const Mat4 placement = Compose(place.position, place.Rotation(), Vec3(1));
        // placementSize.y is the depth along z. A piece of 2 by 4 turned by 90 degrees takes up 4
        // by 2.
        const Bounds own = Bounds::Around({}, {size.x, 0, size.y}).Transformed(placement);
        all.Include(own.min);
        all.Include(own.max);
    }
    return all;
}

}  // namespace

void SchematicLayout::Describe(Description<SchematicLayout>& self) {
    self.Field("pieces", &SchematicLayout::pieces);
    self.Field("outlinePrefab", &SchematicLayout::outlinePrefab);
    self.Field("slab", &SchematicLayout::slab);
    self.Field("margin", &SchematicLayout::margin);
}

Vec3 SchematicLayout::SlabSize() const {
    // The margin counts on both sides: a footprint of 6 by 4 with a margin of 0.5 needs a slab of
    // 7 by 5.
    return Footprint(Join(pieces)).Size() + Vec3(2 * margin, 0, 2 * margin);
}

std::vector<PiecePlace> SchematicLayout::Places() const {
    std::vector<PiecePlace> places = Join(pieces);
    // Moves the footprint's middle to half the slab's depth south of this object, so a slab 5 deep
    // reaches from z = 0 to z = -5. It must be worked out before the loop changes the places.
    const Vec3 shift = -kForward * SlabSize().z / 2.0f - Footprint(places).Center();
    for (PiecePlace& place : places) {
        place.position = Object().ToWorld(place.position + shift);
        place.yaw += Object().Euler().y;
    }
    return places;
}

void SchematicLayout::OnCreate() {
    for (const PiecePlace& place : Places()) {
        Instantiate(outlinePrefab, {place.position, place.Rotation(), &Object()})->desiredPiece = place.piece;
    }
    if (!slab) return;
    const Vec3 size = SlabSize();
    SceneObject& floor = slab->Object();
    // The square's own y axis is the slab's depth, hence size.z as the second scale.
    floor.SetLocalPose({0, floor.LocalPosition().y, -size.z / 2}, floor.LocalRotation(), {size.x, size.z, 1});
    slab->overrides.SetVector("_Size", {size.x, size.z, 0, 0});
}

void SchematicLayout::CheckContent(std::vector<std::string>& faults) const {
    const size_t joined = Join(pieces).size();
    // The count of joined pieces is also the index of the first one left out. If 3 of 5 join, the
    // message names piece 4.
    if (joined < pieces.size())
        faults.push_back(fmt::format("Piece {} of the list finds no open connector.", joined + 1));
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SchematicLayout>;
