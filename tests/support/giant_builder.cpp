#include "support/giant_builder.h"

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/fossils/giant_fossil.h"
#include "game/fossils/giant_fossil_holder.h"
#include "game/fossils/giant_fossil_schematic.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

/// Between the middles of players who push side by side.
constexpr float kShoulders = 0.75f;
/// How far beyond the one who turns a piece the others stand.
constexpr float kClearOfTheTurn = 1.5f;
/// How far before its holder a piece is turned, beyond the room that it takes to turn.
constexpr float kRunIn = 1;
/// Where a piece is let go before its holder, near enough to be pulled in, too far to lock in while it is held.
constexpr float kLetGo = 1.2f;
/// Near enough to a corner of the way.
constexpr float kNearEnough = 0.3f;
constexpr float kTurningStep = 15;

Quat Yaw(float degrees) {
    return AngleAxis(degrees, kUp);
}

/// Its four sides, in the piece's own space, those that face most nearly along the direction first.
std::vector<Vec3> SidesFacing(const SceneObject& piece, Vec3 direction) {
    std::vector<Vec3> sides{kForward, kRight, -kForward, -kRight};
    std::ranges::stable_sort(sides, std::greater{}, [&](Vec3 side) { return dot(piece.Rotation() * side, direction); });
    return sides;
}

Vec3 StandBehind(const Hauler::Load& load, Vec3 side) {
    return load.thing->ToWorld(load.middle + side * (load.halfSize + Hauler::kBerth));
}

}  // namespace

GiantBuilder::GiantBuilder(GameTest& game, std::vector<Explorer*> team, std::function<void()> keepUp)
    : game(game), team(std::move(team)), hauler(game, 0), keepUp(std::move(keepUp)) {
    for (size_t member = 1; member < this->team.size(); ++member) helpers.emplace_back(game, int(member));
}

bool GiantBuilder::Fail(std::string_view trying) const {
    ADD_FAILURE() << "In " << Scenes().Active()->Name() << (piece.empty() ? "" : " with the giant's " + piece)
                  << ", the team failed to " << trying << "; the first player stands at "
                  << Explorer::Where(GameTest::Player()->Position())
                  << (team.front()->LastTrouble().empty() ? "" : "; it last " + team.front()->LastTrouble());
    return false;
}

bool GiantBuilder::BuildTheSkeleton() {
    const Ref<GiantFossilSchematic> schematic = FindFirst<GiantFossilSchematic>();
    if (!schematic) return Fail("find the giant skeleton");
    for (const Ref<GiantFossilHolder>& holder : schematic->fossilHolders) {
        if (!holder->inAlignment && !LayIn(*holder)) return false;
    }
    piece.clear();
    if (!schematic->complete) return Fail("see the skeleton complete");
    // The celebration holds the players until it has shown the whole animal.
    if (!game.RunUntil([] { return GameTest::Player()->allowInput; }, 30)) return Fail("be let go after the skeleton");
    return true;
}

bool GiantBuilder::LayIn(GiantFossilHolder& holder) {
    const Ref<GiantFossil> giant = holder.myGiantFossil;
    piece = giant->Object().name;
    const Hauler::Load load = Hauler::Load::Of(*giant);
    const float yaw = holder.Object().Euler().y;
    const std::optional<Approach> approach = ApproachTo(holder, load);
    if (!approach) return Fail("find room before its holder to turn it and push it home");
    const std::optional<std::vector<Vec3>> way = WayFor(load, approach->start);
    if (!way) return Fail(fmt::format("find a way wide enough to {}", Explorer::Where(approach->start)));
    // A piece let go on the way near enough to its holder, already turned, goes in there.
    for (const Vec3& corner : *way) {
        if (!Push(load, corner) && !holder.inAlignment)
            return Fail(
                fmt::format("push it from {} to {}", Explorer::Where(giant->Position()), Explorer::Where(corner)));
        if (holder.inAlignment) return true;
    }
    if (!Turn(load, yaw) && !holder.inAlignment)
        return Fail(fmt::format("turn it at {}", Explorer::Where(approach->start)));
    if (!Push(load, holder.Position() + approach->way * kLetGo) && !holder.inAlignment)
        return Fail(fmt::format("push it home to {} from {}", Explorer::Where(holder.Position()),
                                Explorer::Where(giant->Position())));
    if (!game.RunUntil([&] { return holder.inAlignment; }, 3))
        return Fail(fmt::format("see it go in; it lies {:.2f} from its holder, turned {:.1f} degrees",
                                Distance(giant->Position(), holder.Position()),
                                Angle(giant->Object().Rotation(), holder.Object().Rotation())));
    return true;
}

// Straight out from the holder, on a side where the piece slides home through nothing and turns with room.
std::optional<GiantBuilder::Approach> GiantBuilder::ApproachTo(const GiantFossilHolder& holder,
                                                               const Hauler::Load& load) const {
    const float yaw = holder.Object().Euler().y;
    const float from = load.thing->Euler().y;
    const float reach = Length(load.middle) + Length(load.halfSize);
    const Vec3 here = load.thing->Position();
    std::vector<Vec3> ways{-kForward, kForward, -kRight, kRight};
    std::ranges::stable_sort(ways, {}, [&](Vec3 way) { return Distance(holder.Position() + way * reach, here); });
    for (const Vec3& way : ways) {
        const float length = reach + kRunIn;
        bool slides = true;
        for (float along = 0; along <= length && slides; along += 0.5f)
            slides = Explorer::Fits(load, holder.Position() + way * along, Yaw(yaw));
        const Vec3 start = holder.Position() + way * length;
        bool turns = slides;
        for (float step = 0; step <= 1 && turns;
             step += kTurningStep / std::max(kTurningStep, std::abs(DeltaAngle(from, yaw))))
            turns = Explorer::Fits(load, start, Yaw(from + DeltaAngle(from, yaw) * step));
        if (turns) return Approach{start, way};
    }
    return std::nullopt;
}

std::optional<std::vector<Vec3>> GiantBuilder::WayFor(const Hauler::Load& load, Vec3 to) const {
    const Quat rotation = load.thing->Rotation();
    const Vec3 offset = WithY(load.thing->Position(), 0) - Explorer::MiddleOf(Explorer::CellOf(load.thing->Position()));
    // Dirt is ploughed through, but costs the pusher a few steps round.
    const auto toll = [&](Int2, Int2 cell) -> std::optional<float> {
        if (!Explorer::Fits(load, Explorer::MiddleOf(cell) + offset, rotation)) return std::nullopt;
        return Explorer::IsBareFloor(cell) ? 1.0f : 3.0f;
    };
    const Int2 goal = Explorer::CellOf(to - offset);
    const std::optional<Explorer::Way> cells = Explorer::CheapestWay(
        Explorer::CellOf(load.thing->Position()), [&](Int2 cell) { return cell == goal; }, toll);
    if (!cells) return std::nullopt;
    std::vector<Vec3> corners;
    Int2 previous = Explorer::CellOf(load.thing->Position());
    for (size_t index = 0; index < cells->size(); ++index) {
        const Int2 cell = (*cells)[index];
        const bool turns = index + 1 < cells->size() && (*cells)[index + 1] - cell != cell - previous;
        if (turns) corners.push_back(Explorer::MiddleOf(cell) + offset);
        previous = cell;
    }
    corners.push_back(WithY(to, 0));
    return corners;
}

bool GiantBuilder::Push(const Hauler::Load& load, Vec3 to) {
    const Vec3 way = WithY(to - load.thing->Position(), 0);
    if (Length(way) < kNearEnough) return true;
    return TakeHold(load, -way, way) && Let(hauler.MoveTo(to, 0.15f));
}

bool GiantBuilder::Turn(const Hauler::Load& load, float yaw) {
    if (std::abs(DeltaAngle(load.thing->Euler().y, yaw)) < 3) return true;
    const Vec3 pivot = WithY(load.thing->Position(), 0);
    const float circle = Length(load.middle) + Length(load.halfSize) + Hauler::kBerth + kClearOfTheTurn;
    for (size_t member = 1; member < team.size(); ++member) {
        const Vec3 away = Normalized(WithY(GameTest::Player(member)->Position(), 0) - pivot);
        (void)team[member]->StandAt(pivot + away * (circle + kShoulders * float(member)));
    }
    return TakeHold(load, WithY(GameTest::Player()->Position() - load.thing->Position(), 0), {}) &&
           Let(hauler.TurnTo(yaw));
}

// Where that side can't be reached, as against a wall or a prop, the next best may.
bool GiantBuilder::TakeHold(const Hauler::Load& load, Vec3 direction, Vec3 travel) {
    Explorer& pusher = *team.front();
    for (const Vec3& side : SidesFacing(*load.thing, direction)) {
        const Vec3 stand = StandBehind(load, side);
        if (DigAlong(pusher, stand, travel) && pusher.StandAt(stand) && hauler.GrabHere(load)) {
            if (Length(travel) > 0) JoinIn(load, side, stand, travel);
            return true;
        }
        hauler.LetGo();
    }
    return false;
}

// The piece ploughs through dirt, but one who drags it from a side or the front walks beside it or ahead.
bool GiantBuilder::DigAlong(Explorer& digger, Vec3 from, Vec3 travel) {
    if (Length(travel) == 0) return true;
    // A little further, for the digger's own girth.
    for (float along = 0; along <= Length(travel) + 1; along += 0.5f) {
        const Int2 cell = Explorer::CellOf(from + Normalized(travel) * along);
        if (Explorer::IsGround(cell) && !Explorer::IsBareFloor(cell) && !digger.DigOut(cell)) return false;
    }
    return true;
}

// Side by side along the same side, as many as there is room for.
void GiantBuilder::JoinIn(const Hauler::Load& load, Vec3 side, Vec3 stand, Vec3 travel) {
    const Vec3 across = cross(kUp, side);
    const float room = std::abs(dot(across, load.halfSize));
    for (size_t helper = 0; helper < helpers.size(); ++helper) {
        const float offset = kShoulders * float(helper / 2 + 1) * (helper % 2 == 0 ? 1.0f : -1.0f);
        if (std::abs(offset) > room) break;
        Explorer& member = *team[helper + 1];
        const Vec3 spot = stand + load.thing->Rotation() * across * offset;
        if (DigAlong(member, spot, travel) && member.StandAt(spot) && helpers[helper].GrabHere(load)) {
            hauler.alongside.push_back(member.Seat());
        } else {
            helpers[helper].LetGo();
        }
    }
}

bool GiantBuilder::Let(bool done) {
    hauler.LetGo();
    for (Hauler& helper : helpers) helper.LetGo();
    hauler.alongside.clear();
    if (keepUp) keepUp();
    return done;
}

}  // namespace Tarnwick
