#include "support/hauler.h"

#include "engine/physics/physics.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/small_fossil.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

/// From a piece's edge to the middle of a digger who walks past it.
constexpr float kBerth = 0.45f;
constexpr float kDiggerRadius = 0.3f;
/// Stick tilt for each unit left to go, and the least that is outside the dead zone.
constexpr float kEagerness = 2.5f;
constexpr float kLeastTilt = 0.12f;
constexpr float kYawTolerance = 3;
constexpr float kPatience = 20;
constexpr float kRunUp = 0.7f;

Vec3 Flat(Vec3 vector) {
    return WithY(vector, 0);
}

float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

Vec3 HalfSizeOf(const FossilPiece& piece) {
    return Flat(piece.myCollider->WorldShape().halfSize);
}

}  // namespace

int Hauler::Seat() const {
    return Player()->playerID;
}

bool Hauler::Attach(Ref<FossilConnector> own, Ref<FossilConnector> theirs, const std::vector<Vec3>& via) {
    const Ref<FossilPiece> piece = own->GetParentFossil();
    const float yaw = theirs->Object().Euler().y + 180 - own->Object().LocalEuler().y;
    const Vec3 position = Flat(theirs->Position() - AngleAxis(yaw, kUp) * own->Object().LocalPosition());
    std::vector<Vec3> route = via;
    if (!piece.As<SmallFossil>()) route.push_back(position + theirs->Object().Forward() * kRunUp);
    return Deliver(piece, position, yaw, route) &&
           game.RunUntil(
               [&] {
                   return Contains(piece->connectedFossils, theirs->GetParentFossil()) && !piece->ConnectRigidbody();
               },
               1);
}

bool Hauler::Deliver(Ref<FossilPiece> piece, Vec3 position, float yaw, const std::vector<Vec3>& via) {
    const Quat rotation = AngleAxis(yaw, kUp);
    const std::optional<Vec3> side = FreeSide(*piece, position, rotation);
    const bool carried = piece.As<SmallFossil>() != nullptr;
    bool arrived = side && Grab(piece, piece->Object().Rotation() * *side);
    // A piece that lies in a tight spot may not turn until it has come out, so it tries again on the last stretch.
    const bool turned = carried || (arrived && TurnTo(yaw));
    for (const Vec3& waypoint : via) {
        arrived = arrived && MoveTo(waypoint, 0.15f);
    }
    if (!turned) arrived = arrived && TurnTo(yaw);
    // What is carried turns with the digger, so the last stretch decides how it lies.
    if (carried && arrived) {
        const Quat facing = rotation * Inverse(piece->Object().Rotation()) * Player()->Object().Rotation();
        arrived = game.WalkTo(position - facing * kForward * (kRunUp * 2), index);
    }
    arrived = arrived && MoveTo(position);
    LetGo();
    failures = arrived ? 0 : failures + 1;
    return arrived;
}

// In the piece's own space: the nearest side with room for the digger both now and in the end.
std::optional<Vec3> Hauler::FreeSide(const FossilPiece& piece, Vec3 position, Quat rotation) const {
    const auto isFree = [&](Vec3 spot) {
        const auto found = Physics().OverlapSphere(WithY(spot, kDiggerRadius + 0.1f), kDiggerRadius,
                                                   {LayerMask::All(), Triggers::Ignore});
        return std::ranges::all_of(found, [&](Ref<Collider> each) {
            return each->Object().IsWithin(piece.Object()) || each->Object().IsWithin(Player()->Object());
        });
    };
    std::vector<Vec3> sides{kForward, kRight, -kForward, -kRight};
    std::ranges::stable_sort(sides, {},
                             [&](Vec3 side) { return Distance(piece.Object().ToWorld(side), Player()->Position()); });
    // Where the nearest side has failed, as against a thing that the digger can't back past, another may not.
    std::ranges::rotate(sides, sides.begin() + failures % sides.size());
    for (const Vec3& side : sides) {
        const Vec3 stand = side * (HalfSizeOf(piece) + kBerth);
        if (isFree(piece.Object().ToWorld(stand)) && (piece.Get<SmallFossil>() || isFree(position + rotation * stand)))
            return side;
    }
    return {};
}

bool Hauler::Grab(Ref<FossilPiece> piece, Vec3 side) {
    if (!GoRound(piece->Position(), Length(HalfSizeOf(*piece)) + kBerth, side)) return false;
    const auto inward = [&] { return Flat(piece->Position() - Player()->Position()); };

    // The grab keeps trying for a moment after each press, while the digger creeps up. The piece may break on the
    // way, as under a falling roof.
    const auto holds = [&] { return piece && (Player()->dragObject == piece || Player()->carryObject == piece); };
    for (int attempt = 0; attempt < 5 && piece && !holds(); ++attempt) {
        game.Release("Grab", Seat());
        game.RunFrames();
        game.Press("Grab", Seat());
        game.SetStick(Normalized(Vec2(inward().x, inward().z)) * 0.3f, Seat());
        if (game.RunUntil(holds, 0.4f)) held = piece;
        game.SetStick({}, Seat());
    }
    return holds();
}

bool Hauler::GoRound(Vec3 center, float radius, Vec3 side) {
    constexpr float kStride = 35;
    return Steer(
        [&] {
            const float bearing = YawOf(Player()->Position() - center);
            const float turn = Clamp(DeltaAngle(bearing, YawOf(side)), -kStride, kStride);
            return Flat(center + AngleAxis(bearing + turn, kUp) * kForward * radius - Player()->Position());
        },
        0.08f);
}

bool Hauler::TurnTo(float yaw) {
    const auto alongCircle = [&] {
        const Vec3 tangent = Normalized(cross(kUp, Player()->Position() - held->Position()));
        return tangent * Radians(DeltaAngle(held->Object().Euler().y, yaw));
    };
    return Steer(alongCircle, Radians(kYawTolerance), "Modifier R");
}

bool Hauler::MoveTo(Vec3 position, float tolerance) {
    if (!held) return false;
    if (!held.As<SmallFossil>())
        return Steer([&] { return held ? Flat(position - held->Position()) : Vec3(0); }, tolerance, "Modifier L") &&
               held;
    // Steering by the load would swing it about: stop an arm's length short instead.
    const float arm = Length(Flat(held->Position() - Player()->Position()));
    const Vec3 stand = position - Normalized(Flat(position - Player()->Position())) * arm;
    return Steer([&] { return Flat(stand - Player()->Position()); }, tolerance);
}

// Eases off near the goal, and is done only when it has stayed there for a few frames.
bool Hauler::Steer(const std::function<Vec3()>& wayLeft, float tolerance, const char* lock) {
    constexpr int kFramesToSettle = 6;
    if (lock) game.Press(lock, Seat());
    int settled = 0;
    // The load may break on the way, as under a falling roof.
    const bool holding = static_cast<bool>(held);
    bool lost = false;
    const bool arrived = game.RunUntil(
        [&] {
            if (holding && !held) return lost = true;
            const Vec3 way = wayLeft();
            settled = Length(way) <= tolerance ? settled + 1 : 0;
            const float tilt = settled > 0 ? 0 : Clamp(Length(way) * kEagerness, kLeastTilt, 1.0f);
            game.SetStick(Normalized(Vec2(way.x, way.z)) * tilt, Seat());
            return settled >= kFramesToSettle;
        },
        kPatience);
    game.SetStick({}, Seat());
    if (lock) game.Release(lock, Seat());
    return arrived && !lost;
}

void Hauler::LetGo() {
    game.Release("Grab", Seat());
    game.RunFrames();
    held = {};
}

}  // namespace Tarnwick
