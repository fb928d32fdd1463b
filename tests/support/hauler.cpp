#include "support/hauler.h"

#include "engine/physics/physics.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/giant_fossil.h"
#include "game/fossils/small_fossil.h"
#include "game/players/player_behaviour.h"
#include "support/speech.h"

namespace Tarnwick {
namespace {

constexpr float kDiggerRadius = 0.3f;
/// Stick tilt for each unit left to go, and the least that is outside the dead zone.
constexpr float kEagerness = 2.5f;
constexpr float kLeastTilt = 0.12f;
constexpr float kYawTolerance = 3;
/// Degrees that a wide piece may swing round from its heading on the way.
constexpr float kMostSwing = 10;
constexpr float kPatience = 20;
/// Seconds of steering after which the digger stops for a moment, for those who follow.
constexpr float kStretch = 10;
constexpr float kRunUp = 0.7f;
/// Times that a digger who is stuck on the way lets go and takes hold from another side, at one waypoint.
constexpr int kMostGrips = 3;
/// Where a digger takes hold of a load, in its own space.
const Vec3 kSides[] = {kForward, kRight, -kForward, -kRight};

Vec3 Flat(Vec3 vector) {
    return WithY(vector, 0);
}

float YawOf(Vec3 direction) {
    return Degrees(std::atan2(direction.x, direction.z));
}

}  // namespace

Hauler::Load Hauler::Load::Of(const FossilPiece& piece) {
    return {&piece.Object(), {}, Flat(piece.myCollider->WorldShape().halfSize), piece.Get<SmallFossil>() != nullptr};
}

// Its box, not its pivot, is what the hauler walks round.
Hauler::Load Hauler::Load::Of(const GiantFossil& piece) {
    const Collider& box = *piece.myColliders.front();
    return {&piece.Object(), Flat(piece.Object().ToLocal(box.WorldCenter())), Flat(box.WorldShape().halfSize)};
}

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

bool Hauler::Deliver(Ref<FossilPiece> piece, Vec3 position, float yaw, const std::vector<Vec3>& via,
                     const std::vector<float>& turns) {
    return Deliver(Load::Of(*piece), position, yaw, via, turns);
}

bool Hauler::Deliver(const Load& load, Vec3 position, float yaw, const std::vector<Vec3>& via,
                     const std::vector<float>& turns) {
    const Ref<SceneObject> piece = load.thing;
    const Quat rotation = AngleAxis(yaw, kUp);
    const Vec3 ahead = via.empty() ? position : via[std::min<size_t>(1, via.size() - 1)];
    const std::optional<Vec3> side =
        FreeSide(load, position, rotation, Flat(ahead - piece->ToWorld(load.middle)), failures);
    bool arrived = side && Grab(load, piece->Rotation() * *side);
    const bool carried = load.carried;
    const auto turnFor = [&](size_t waypoint) { return waypoint < turns.size() ? turns[waypoint] : yaw; };
    // Taking hold may have shoved it along the way, or beside it: it goes on from the nearest waypoint.
    const auto from = std::ranges::min_element(
        via, {}, [&](Vec3 waypoint) { return piece ? Distance(Flat(waypoint), Flat(piece->Position())) : 0; });
    // A piece that lies in a tight spot may not turn until it has come out, so it tries again on the last stretch.
    float lies = turnFor(from - via.begin());
    bool turned = carried || (arrived && TurnTo(lies));
    // One wider than a cell fits the passages on its way only as it was meant to go: where it didn't turn, or has
    // swung round against a wall, it turns before it goes on, or gives up.
    for (auto waypoint = from; waypoint != via.end(); ++waypoint) {
        const float wanted = turnFor(waypoint - via.begin());
        const bool swung = load.IsWide() && piece && std::abs(DeltaAngle(piece->Euler().y, wanted)) > kMostSwing;
        if (arrived && !carried && (turned ? wanted != lies || swung : load.IsWide())) {
            arrived = TurnTo(wanted);
            turned = true;
            lies = wanted;
        }
        for (int grip = 1; arrived && !MoveTo(*waypoint, 0.15f); ++grip) {
            arrived = grip <= kMostGrips && Regrip(load, *waypoint, grip);
        }
    }
    // It may have swung a little on the way, against a wall or another piece.
    const bool isAskew = !carried && piece && std::abs(DeltaAngle(piece->Euler().y, yaw)) > kYawTolerance;
    if (!turned || lies != yaw || isAskew) arrived = arrived && TurnTo(yaw);
    // What is carried turns with the digger, so the last stretch decides how it lies.
    if (carried && arrived) {
        const Quat facing = rotation * Inverse(piece->Rotation()) * Player()->Object().Rotation();
        arrived = game.WalkTo(position - facing * kForward * (kRunUp * 2), index);
    }
    // The last stretch may pin the digger against a piece laid beside the pose, as the waypoints may.
    for (int grip = 1; arrived && !MoveTo(position); ++grip) {
        arrived = !carried && grip <= kMostGrips && Regrip(load, position, grip);
    }
    LetGo();
    failures = arrived ? 0 : failures + 1;
    return arrived;
}

bool Hauler::Regrip(const Load& load, Vec3 position, int shift) {
    LetGo();
    if (!load.thing) return false;
    const Quat rotation = load.thing->Rotation();
    const std::optional<Vec3> side = FreeSide(load, position, rotation, {}, shift);
    return side && load.thing && Grab(load, rotation * *side);
}

// In the piece's own space: a side with room for the digger both now and in the end. The one that faces the way ahead
// comes first, so that the digger leads the piece out of a tight spot rather than being pinned behind it; where the way
// ahead is short, the nearest.
std::optional<Vec3> Hauler::FreeSide(const Load& load, Vec3 position, Quat rotation, Vec3 heading, int shift) const {
    const SceneObject& piece = *load.thing;
    const auto isFree = [&](Vec3 spot) { return HasRoom(spot, piece, true); };
    std::vector<Vec3> sides(std::begin(kSides), std::end(kSides));
    const bool leads = Length(heading) > kBerth;
    std::ranges::stable_sort(sides, {}, [&](Vec3 side) {
        return leads ? -dot(Flat(piece.Rotation() * side), Normalized(heading))
                     : Distance(piece.ToWorld(load.middle + side), Player()->Position());
    });
    // Where the nearest side has failed, as against a thing that the digger can't back past, another may not.
    std::ranges::rotate(sides, sides.begin() + shift % sides.size());
    for (const Vec3& side : sides) {
        const Vec3 stand = load.middle + side * (load.halfSize + kBerth);
        if (isFree(piece.ToWorld(stand)) && (load.carried || isFree(position + rotation * stand))) return side;
    }
    return {};
}

bool Hauler::HasRoom(Vec3 spot, const SceneObject& load, bool countingOthers, const SceneObject* without) const {
    const auto found =
        Physics().OverlapSphere(WithY(spot, kDiggerRadius + 0.1f), kDiggerRadius, {LayerMask::All(), Triggers::Ignore});
    return std::ranges::all_of(found, [&](Ref<Collider> each) {
        return each->Object().IsWithin(load) || each->Object().IsWithin(Player()->Object()) ||
               (without && each->Object().IsWithin(*without)) ||
               (!countingOthers && each->Object().GetInParents<PlayerBehaviour>());
    });
}

bool Hauler::HasRoomAt(const Load& load, Vec3 position, float yaw, const SceneObject* without) const {
    if (load.carried) return true;
    const Quat rotation = AngleAxis(yaw, kUp);
    return std::ranges::any_of(kSides, [&](Vec3 side) {
        return HasRoom(position + rotation * (load.middle + side * (load.halfSize + kBerth)), *load.thing, false,
                       without);
    });
}

bool Hauler::Grab(Ref<FossilPiece> piece, Vec3 side) {
    return Grab(Load::Of(*piece), side);
}

bool Hauler::Grab(const Load& load, Vec3 side) {
    const Ref<SceneObject> piece = load.thing;
    return GoRound(piece->ToWorld(load.middle), Length(load.halfSize) + kBerth, side) && GrabHere(load);
}

// The piece may break meanwhile, as under a crawler's bite.
bool Hauler::GrabHere(const Load& load) {
    const Ref<SceneObject> piece = load.thing;
    const auto inward = [&] { return Flat(piece->ToWorld(load.middle) - Player()->Position()); };

    // The grab keeps trying for a moment after each press, while the digger creeps up. The piece may break meanwhile,
    // as under a falling roof or in a crawler's jaws.
    const auto holds = [&] { return piece && Holds(*piece); };
    for (int attempt = 0; attempt < 5 && piece && !holds(); ++attempt) {
        game.Release("Grab", Seat());
        game.RunFrames();
        if (!piece) break;
        game.Press("Grab", Seat());
        game.SetStick(Normalized(Vec2(inward().x, inward().z)) * 0.3f, Seat());
        if (game.RunUntil(holds, 0.4f)) held = load;
        game.SetStick({}, Seat());
    }
    return holds();
}

bool Hauler::Holds(const SceneObject& thing) const {
    const Ref<PlayerBehaviour> player = Player();
    return (player->dragObject && player->dragTransform == &thing) ||
           (player->carryObject && player->carryObject->GetSceneObject() == &thing);
}

// The short way round first; where a wall or a pit bars it, as beside a piece in a narrow passage, the long way.
bool Hauler::GoRound(Vec3 center, float radius, Vec3 side) {
    constexpr float kStride = 35;
    const auto toward = [&](float turn) {
        const float bearing = YawOf(Player()->Position() - center);
        return Flat(center + AngleAxis(bearing + turn, kUp) * kForward * radius - Player()->Position());
    };
    const auto shortWay = [&] {
        return Clamp(DeltaAngle(YawOf(Player()->Position() - center), YawOf(side)), -kStride, kStride);
    };
    if (Steer([&] { return toward(shortWay()); }, 0.08f)) return true;
    // Round the other way, by a turning that keeps its sense; a little beyond the side comes back.
    const float sense = DeltaAngle(YawOf(Player()->Position() - center), YawOf(side)) < 0 ? 1.0f : -1.0f;
    return Steer(
        [&] {
            float left = std::fmod(sense * (YawOf(side) - YawOf(Player()->Position() - center)) + 720, 360.0f);
            if (left > 300) left -= 360;
            return toward(sense * Clamp(left, -kStride, kStride));
        },
        0.08f);
}

bool Hauler::TurnTo(float yaw) {
    const auto alongCircle = [&] {
        const Vec3 tangent = Normalized(cross(kUp, Player()->Position() - held.thing->Position()));
        return tangent * Radians(DeltaAngle(held.thing->Euler().y, yaw));
    };
    return Steer(alongCircle, Radians(kYawTolerance), "Modifier R");
}

bool Hauler::MoveTo(Vec3 position, float tolerance) {
    if (!held.thing) return false;
    if (!held.carried)
        return Steer([&] { return held.thing ? Flat(position - held.thing->Position()) : Vec3(0); }, tolerance,
                     "Modifier L") &&
               held.thing;
    // Steering by the load would swing it about: stop an arm's length short instead.
    const float arm = Length(Flat(held.thing->Position() - Player()->Position()));
    const Vec3 stand = position - Normalized(Flat(position - Player()->Position())) * arm;
    return Steer([&] { return Flat(stand - Player()->Position()); }, tolerance);
}

// Eases off near the goal, and is done only when it has stayed there for a few frames.
bool Hauler::Steer(const std::function<Vec3()>& wayLeft, float tolerance, const char* lock) {
    constexpr int kFramesToSettle = 6;
    std::vector<int> seats{Seat()};
    seats.insert(seats.end(), alongside.begin(), alongside.end());
    if (lock) {
        for (const int seat : seats) game.Press(lock, seat);
    }
    int settled = 0;
    // The load may break on the way, as under a falling roof.
    const bool holding = static_cast<bool>(held.thing);
    bool lost = false;
    const bool arrived = game.RunUntil(
        [&] {
            (void)HearOut(game, index);
            if (betweenStretches && Time().Now() > pausedAt + kStretch) {
                for (const int seat : seats) game.SetStick({}, seat);
                betweenStretches();
                pausedAt = Time().Now();
            }
            if (holding && !held.thing) return lost = true;
            const Vec3 way = wayLeft();
            settled = Length(way) <= tolerance ? settled + 1 : 0;
            const float tilt = settled > 0 ? 0 : Clamp(Length(way) * kEagerness, kLeastTilt, 1.0f);
            for (const int seat : seats) game.SetStick(Normalized(Vec2(way.x, way.z)) * tilt, seat);
            return settled >= kFramesToSettle;
        },
        kPatience);
    for (const int seat : seats) {
        game.SetStick({}, seat);
        if (lock) game.Release(lock, seat);
    }
    return arrived && !lost;
}

void Hauler::LetGo() {
    game.Release("Grab", Seat());
    game.RunFrames();
    held = {};
}

}  // namespace Tarnwick
