#include "support/explorer.h"

#include <queue>

#include "engine/physics/physics.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

const Int2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kMostSteps = 300;
constexpr float kTollPerHit = 2;
constexpr float kTollForATightSpot = 12;
constexpr float kTollForShoving = 40;

bool IsDirt(Int2 cell) {
    return LevelGrid::Instance()->IsDirt(cell.x, cell.y);
}

bool IsFloor(Int2 cell) {
    const TileName kind = LevelGrid::Instance()->GetTileNameAt(cell.x, cell.y);
    const bool isDeck = Distance(Explorer::MiddleOf(cell), Loader::Instance()->GetElevatorPosition()) < 1.5f;
    return isDeck || kind == TileName::Ground || kind == TileName::Custom1 || kind == TileName::Bridge;
}

float DiggingToll(Int2 cell) {
    return IsDirt(cell) ? kTollPerHit * LevelGrid::Instance()->GetTileAt(cell.x, cell.y)->durability : 0;
}

std::vector<Ref<Collider>> ThingsAt(Vec3 point) {
    return Physics().OverlapBox(WithY(point, 0.35f), Vec3(0.28f), {},
                                {LayerMask{"Default", "Interact"}, Triggers::Ignore});
}

bool CanBeShoved(Vec3 point) {
    return std::ranges::all_of(ThingsAt(point), [](Ref<Collider> each) {
        const Ref<FossilPiece> piece = each->Object().GetInParents<FossilPiece>();
        return piece && !piece->OnSlab() && each->AttachedBody() && !each->AttachedBody()->isKinematic;
    });
}

std::vector<Int2> Block(Int2 middle) {
    std::vector<Int2> cells;
    for (int i = 0; i < 9; ++i) cells.push_back(middle + Int2(i % 3 - 1, i / 3 - 1));
    return cells;
}

}  // namespace

Vec3 Explorer::Here() const {
    return WithY(GameTest::Player(index)->Position(), 0);
}

int Explorer::Seat() const {
    return GameTest::Player(index)->playerID;
}

std::optional<Explorer::Way> Explorer::CheapestWay(Int2 from, const std::function<bool(Int2)>& isGoal,
                                                   const Toll& toll) {
    using Key = std::pair<int, int>;
    using Offer = std::tuple<float, Key, Key>;
    std::map<Key, Key> cameFrom;
    std::priority_queue<Offer, std::vector<Offer>, std::greater<>> offers;
    const Key start(from.x, from.y);
    for (offers.emplace(0.0f, start, start); !offers.empty();) {
        const auto [price, key, previous] = offers.top();
        offers.pop();
        if (!cameFrom.emplace(key, previous).second) continue;

        const Int2 cell(key.first, key.second);
        if (isGoal(cell)) {
            Way way;
            for (Key at = key; at != start; at = cameFrom[at]) way.insert(way.begin(), {at.first, at.second});
            return way;
        }
        for (const Int2& step : kSteps) {
            const Key next(cell.x + step.x, cell.y + step.y);
            if (cameFrom.contains(next)) continue;
            if (const auto more = toll(cell, cell + step)) offers.emplace(price + *more, next, key);
        }
    }
    return std::nullopt;
}

/// By anything but tiles and diggers.
bool Explorer::IsBlocked(Vec3 point, const SceneObject* except) {
    return std::ranges::any_of(ThingsAt(point),
                               [&](Ref<Collider> each) { return !except || !each->Object().IsWithin(*except); });
}

std::optional<float> Explorer::WalkingToll(Int2 from, Int2 to) {
    if (!IsFloor(to) && !IsDirt(to)) return std::nullopt;
    if (IsBlocked(MiddleOf(to))) return CanBeShoved(MiddleOf(to)) ? std::optional(kTollForShoving) : std::nullopt;
    // Thin things, such as the elevator's sides, stand between cells.
    return 1 + DiggingToll(to) + (IsBlocked((MiddleOf(from) + MiddleOf(to)) * 0.5f) ? 100 : 0);
}

std::optional<float> Explorer::HaulingToll(Int2 from, Int2 to, const SceneObject& load) {
    if (!IsFloor(to) && !IsDirt(to)) return std::nullopt;
    if (IsBlocked(MiddleOf(to), &load) || IsBlocked((MiddleOf(from) + MiddleOf(to)) * 0.5f, &load)) return std::nullopt;
    float toll = 1;
    for (const Int2& cell : Block(to)) {
        const bool isFree = (IsFloor(cell) || IsDirt(cell)) && !IsBlocked(MiddleOf(cell), &load);
        toll += isFree ? DiggingToll(cell) : kTollForATightSpot;
    }
    return toll;
}

bool Explorer::StepTo(Vec3 point) {
    const auto steer = [&] {
        const Vec3 way = point - Here();
        game.SetStick(Normalized(Vec2(way.x, way.z)), Seat());
        return Length(way) < 0.25f;
    };
    const bool arrived = game.RunUntil(steer, 1.5f);
    game.SetStick({}, Seat());
    return arrived;
}

// It looks again after every step, since digging throws new things in the way.
bool Explorer::Reach(const std::function<bool(Int2)>& isGoal) {
    for (int step = 0; step < kMostSteps; ++step) {
        const std::optional<Way> way = CheapestWay(CellOf(Here()), isGoal, WalkingToll);
        if (!way) return false;
        if (way->empty()) return true;
        if (IsDirt(way->front())) {
            if (!DigBeside(way->front())) return false;
        } else if (!StepTo(MiddleOf(way->front()))) {
            StepTo(MiddleOf(CellOf(Here())));
        }
    }
    return false;
}

bool Explorer::GoTo(Vec3 point) {
    return Reach([&](Int2 cell) { return cell == CellOf(point); }) && StepTo(WithY(point, 0));
}

bool Explorer::Approach(Vec3 thing) {
    thing.y = 0;
    if (!Reach([&](Int2 cell) { return Distance(MiddleOf(cell), thing) < 1.3f; })) return false;
    const auto creep = [&] {
        const Vec3 way = thing - Here();
        game.SetStick(Normalized(Vec2(way.x, way.z)) * 0.3f, Seat());
        return Length(way) < 0.85f && Angle(GameTest::Player(index)->Object().Forward(), way) < 15;
    };
    const bool arrived = game.RunUntil(creep, 2);
    game.SetStick({}, Seat());
    game.RunFrames(6);
    return arrived;
}

bool Explorer::DigBeside(Int2 cell) {
    const Int2 own = CellOf(Here());
    StepTo(MiddleOf(own));
    game.Face(cell - own, index);
    for (int swing = 0; swing < 12 && IsDirt(cell); ++swing) {
        game.Tap("Action", Seat());
        game.RunSeconds(0.6f);
    }
    return !IsDirt(cell);
}

bool Explorer::DigOut(Int2 cell) {
    const auto isBeside = [&](Int2 other) { return Distance(Vec2(other), Vec2(cell)) == 1; };
    return !IsDirt(cell) || (Reach(isBeside) && (!IsDirt(cell) || DigBeside(cell)));
}

std::optional<Int2> Explorer::DirtNear(Vec3 point) const {
    const std::optional<Way> way = CheapestWay(CellOf(point), IsDirt, WalkingToll);
    return way && !way->empty() ? std::optional(way->back()) : std::nullopt;
}

std::optional<Vec3> Explorer::ClearingNear(Vec3 point, Int2 reach) {
    const auto isClear = [&](Int2 middle) {
        for (int x = -reach.x; x <= reach.x; ++x) {
            for (int y = -reach.y; y <= reach.y; ++y) {
                if (!IsFloor(middle + Int2(x, y)) || IsBlocked(MiddleOf(middle + Int2(x, y)))) return false;
            }
        }
        return true;
    };
    const std::optional<Way> way = CheapestWay(CellOf(point), isClear, WalkingToll);
    return way ? std::optional(MiddleOf(way->empty() ? CellOf(point) : way->back())) : std::nullopt;
}

bool Explorer::BrushClean(Ref<FossilPiece> piece) {
    const auto isDirty = [&] { return piece->myProperties.IsDirty() || piece->mossy; };
    for (int stroke = 0; stroke < 12 && isDirty(); ++stroke) {
        if (!Approach(piece->Position())) return false;
        game.Tap("Action", Seat());
        game.RunSeconds(0.6f);
    }
    return !isDirty();
}

void Explorer::TowClear(Ref<FossilPiece> piece) {
    if (!piece) return;
    const auto isOpen = [&](Int2 cell) { return IsFloor(cell) && !IsBlocked(MiddleOf(cell), &piece->Object()); };
    const auto hasRoom = [&](Int2 middle) { return std::ranges::all_of(Block(middle), isOpen); };
    if (hasRoom(CellOf(piece->Position())) || !Approach(piece->Position())) return;

    game.Press("Grab", Seat());
    game.RunSeconds(0.2f);
    // Each goal lies a little further on, until the piece too has come out.
    for (int leg = 0; leg < 6 && piece && Holds(piece) && !hasRoom(CellOf(piece->Position())); ++leg) {
        const auto isGoal = [&](Int2 cell) { return hasRoom(cell) && Distance(MiddleOf(cell), Here()) > 1.4f; };
        const auto toll = [&](Int2 from, Int2 to) { return IsDirt(to) ? std::nullopt : WalkingToll(from, to); };
        for (const Int2& cell : CheapestWay(CellOf(Here()), isGoal, toll).value_or(Way())) StepTo(MiddleOf(cell));
    }
    game.Release("Grab", Seat());
    game.RunSeconds(0.4f);
}

bool Explorer::Holds(Ref<FossilPiece> piece) const {
    return GameTest::Player(index)->dragObject == piece || GameTest::Player(index)->carryObject == piece;
}

bool Explorer::Haul(Ref<FossilPiece> piece, Vec3 position, float yaw) {
    for (int attempt = 0; attempt < 12; ++attempt) {
        TowClear(piece);
        // A crawler may have eaten it on the way.
        if (!piece) return false;
        std::optional<Way> way = CheapestWay(
            CellOf(piece->Position()), [&](Int2 cell) { return Distance(MiddleOf(cell), WithY(position, 0)) < 1.3f; },
            [&](Int2 from, Int2 to) { return HaulingToll(from, to, piece->Object()); });
        if (!way) continue;

        std::vector<Vec3> route;
        std::ranges::transform(*way, std::back_inserter(route), MiddleOf);
        way->insert(way->begin(), CellOf(piece->Position()));
        bool hasDug = false;
        for (const Int2& middle : *way) {
            for (const Int2& cell : Block(middle)) hasDug |= IsDirt(cell) && DigOut(cell);
        }
        if (!piece) return false;
        if (!hasDug && Approach(piece->Position()) && hauler.Deliver(piece, position, yaw, route)) return true;
    }
    return false;
}

}  // namespace Tarnwick
