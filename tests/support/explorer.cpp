#include "support/explorer.h"

#include <queue>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door_template.h"
#include "game/grid/cave_in_zone.h"
#include "game/grid/explodable_wall.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/items/pickup_and_hold.h"
#include "game/items/support.h"
#include "game/players/player_behaviour.h"
#include "support/speech.h"

namespace Tarnwick {
namespace {

const Int2 kSteps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr int kMostSteps = 300;
/// Cells from a point in the rock that are searched for open ground.
constexpr int kMostReach = 8;
/// Seconds that a loose roof may take to come down.
constexpr float kLongestFall = 10;
/// Seconds that a player who has fallen may take to come back.
constexpr float kLongestComeback = 10;
constexpr float kTollPerHit = 2;
constexpr float kTollForATightSpot = 12;
constexpr float kTollBesideAPit = 30;
constexpr float kTollForShoving = 40;
constexpr float kTollForShovingOffAnOutline = 150;
constexpr float kTollForShovingALaidPiece = 400;
constexpr float kTollUnderALooseRoof = 60;
constexpr float kTollThroughABlastWall = 100;
/// To each side of a load that is wider than a cell, as it is hauled: the least, and what it has where it doesn't just
/// fit.
constexpr float kRoomForAWideLoad = 0.1f;
constexpr float kAmpleRoomForAWideLoad = 0.4f;
constexpr float kTollForATightFit = 10;
constexpr float kTollForATurn = 20;
/// From the middle of the cell that a load is brought to, to the pose that it slides into from there.
constexpr float kFurthestSlide = 3.2f;
/// From a pose to the pieces round it, one of which may be taken off again to make way.
constexpr float kFurthestHem = 2;
/// Degrees between the poses that are tried on a turn.
constexpr float kTurningStep = 15;
/// Hauls in a row that bring a piece no nearer to its pose, after which it is given up. The hauler takes hold from
/// another side after each that fails, so by then it has tried from all four.
constexpr int kMostStalledTries = 3;
/// Where the cells on which a load goes turned begin; the level's cells are all nearer.
constexpr Int2 kTurnedMap{1000, 0};

/// Orders cells, for sets of them.
struct Lexical {
    bool operator()(const std::pair<Int2, Int2>& a, const std::pair<Int2, Int2>& b) const {
        return std::tie(a.first.x, a.first.y, a.second.x, a.second.y) <
               std::tie(b.first.x, b.first.y, b.second.x, b.second.y);
    }
};

/// What `fill` finds, looked up again once on each frame. Each `fill`, being a lambda of its own, keeps its own.
template <typename Cells, typename Fill>
const Cells& AsOfThisFrame(Fill fill) {
    static Cells cells;
    static float lookedAt = -1;
    if (std::exchange(lookedAt, Time().Now()) != Time().Now()) {
        cells.clear();
        fill(cells);
    }
    return cells;
}

bool IsDirt(Int2 cell) {
    return LevelGrid::Instance()->IsDirt(cell.x, cell.y);
}

/// Held fast by the dirt that it lies in, until that is dug.
bool IsInDirt(const FossilPiece& piece) {
    return piece.IsBuried() || IsDirt(Explorer::CellOf(piece.Position()));
}

bool IsDeck(Int2 cell) {
    return Distance(Explorer::MiddleOf(cell), Loader::Instance()->GetElevatorPosition()) < 1.5f;
}

/// The cells that standing props fill, post and all, while they stand. Their posts are on the tiles' layer, where
/// pickaxes find them, so nothing that looks for things in the way sees them. Looked up again on each frame.
const std::set<std::pair<int, int>>& Props() {
    return AsOfThisFrame<std::set<std::pair<int, int>>>([](auto& cells) {
        for (const Ref<Support>& prop : FindAll<Support>()) {
            if (prop->IsStanding()) cells.emplace(RoundToInt(prop->Position().x), RoundToInt(prop->Position().z));
        }
    });
}

bool IsFloor(Int2 cell) {
    const TileName kind = LevelGrid::Instance()->GetTileNameAt(cell.x, cell.y);
    return IsDeck(cell) || ((kind == TileName::Ground || kind == TileName::Custom1 || kind == TileName::Bridge) &&
                            !Explorer::IsBlastWall(cell) && !Props().contains({cell.x, cell.y}));
}

/// The cell nearest to the point that can be walked or dug: its own, unless that is rock, as in front of a door that
/// faces a wall.
Int2 OpenCellNear(Vec3 point) {
    const Int2 middle = Explorer::CellOf(point);
    const auto isOpen = [](Int2 cell) { return IsFloor(cell) || IsDirt(cell); };
    std::optional<Int2> nearest;
    for (int reach = 0; reach < kMostReach && !nearest; ++reach) {
        for (int x = -reach; x <= reach; ++x) {
            for (int y = -reach; y <= reach; ++y) {
                const Int2 cell = middle + Int2(x, y);
                const auto away = [&](Int2 other) { return Distance(Vec2(other), Vec2(middle)); };
                if (isOpen(cell) && (!nearest || away(cell) < away(*nearest))) nearest = cell;
            }
        }
    }
    return nearest.value_or(middle);
}

/// The cells of the zones that may cave in, as the sifting sand shows them; those that are coming down now are kept
/// apart. Looked up again on each frame.
const std::map<std::pair<int, int>, bool>& LooseRoofs() {
    return AsOfThisFrame<std::map<std::pair<int, int>, bool>>([](auto& cells) {
        for (const Ref<CaveInZone>& zone : FindAll<CaveInZone>()) {
            for (const Vec2& cell : zone->zone)
                cells[{RoundToInt(cell.x), RoundToInt(cell.y)}] |= zone->isCavingInRightNow;
        }
    });
}

bool IsComingDown(Int2 cell) {
    const auto found = LooseRoofs().find({cell.x, cell.y});
    return found != LooseRoofs().end() && found->second;
}

bool IsAnyRoofComingDown() {
    return std::ranges::any_of(LooseRoofs(), [](const auto& cell) { return cell.second; });
}

/// The cells that walls which only a blast opens stand on, while they stand. Looked up again on each frame.
const std::set<std::pair<int, int>>& BlastWalls() {
    return AsOfThisFrame<std::set<std::pair<int, int>>>([](auto& cells) {
        for (const Ref<ExplodableWall>& wall : FindAll<ExplodableWall>()) {
            const Ref<BoxCollider> box = wall->Get<BoxCollider>();
            if (!box || !box->IsActiveAndEnabled()) continue;
            const Bounds bounds = box->WorldBounds();
            for (int x = RoundToInt(bounds.min.x + 0.5f); x <= RoundToInt(bounds.max.x - 0.5f); ++x) {
                for (int y = RoundToInt(bounds.min.z + 0.5f); y <= RoundToInt(bounds.max.z - 0.5f); ++y)
                    cells.emplace(x, y);
            }
        }
    });
}

float DiggingToll(Int2 cell) {
    if (!IsDirt(cell)) return 0;
    const bool isUnderARoof = LooseRoofs().contains({cell.x, cell.y});
    return kTollPerHit * LevelGrid::Instance()->GetTileAt(cell.x, cell.y)->durability +
           (isUnderARoof ? kTollUnderALooseRoof : 0);
}

/// Without what players carry, which goes where they go. Tall props, which fade before the camera, are in the way too.
std::vector<Ref<Collider>> ThingsAt(Vec3 point) {
    const LayerMask kInTheWay{"Default", "Interact", "ClearViewProps"};
    std::vector<Ref<Collider>> found =
        Physics().OverlapBox(WithY(point, 0.35f), Vec3(0.28f), {}, {kInTheWay, Triggers::Ignore});
    std::erase_if(found, [](Ref<Collider> each) {
        const Ref<PickupAndHold> thing = each->Object().GetInParents<PickupAndHold>();
        return thing && thing->isHeld;
    });
    return found;
}

/// Snapped onto others away from every outline, as pieces that were left side by side do: it lies fast, but comes
/// away from them as soon as it is taken hold of, so it is dragged aside as a loose one is. Pieces of a skeleton on
/// a door's outline, or that a door has taken, stay where they are.
bool ComesApart(const FossilPiece& piece) {
    const auto isOnAnOutline = [](Ref<FossilPiece> other) { return other && other->OnSlab(); };
    return piece.SocketCheck() && !piece.OnSlab() && !piece.claimedByDoor && !piece.wasSubmitted && !piece.IsBuried() &&
           std::ranges::none_of(piece.LinkedPieces(), isOnAnOutline);
}

/// A loose piece that lies there, other than the one given, if any.
Ref<FossilPiece> PieceAt(Vec3 point, const SceneObject* except = nullptr) {
    for (const Ref<Collider>& each : ThingsAt(point)) {
        const Ref<FossilPiece> piece = each->Object().GetInParents<FossilPiece>();
        if (piece && !piece->OnSlab() && (!piece->SocketCheck() || ComesApart(*piece)) &&
            (!except || !piece->Object().IsWithin(*except)))
            return piece;
    }
    return {};
}

/// By loose pieces alone, other than the one given; those in dirt too, where they are dug free first, and those that
/// come apart from the pieces they have snapped onto, where they are dragged aside first.
bool CanBeShoved(Vec3 point, const SceneObject* except = nullptr, bool digsFree = false) {
    return std::ranges::all_of(ThingsAt(point), [&](Ref<Collider> each) {
        if (except && each->Object().IsWithin(*except)) return true;
        const Ref<FossilPiece> piece = each->Object().GetInParents<FossilPiece>();
        return piece && !piece->OnSlab() &&
               ((digsFree && IsInDirt(*piece)) || (each->AttachedBody() && !each->AttachedBody()->isKinematic) ||
                ComesApart(*piece));
    });
}

/// The price of shoving aside what lies there; none where something can't be. Pieces that have snapped together are
/// towed apart, as where a digger is walled in by them. A piece on an outline is shoved only
/// where there is no other way, as for one who is walled in by those laid round him; the team goes along the outlines
/// again for any that it knocks out of place.
std::optional<float> ShovingToll(Vec3 point) {
    const auto fills = [](Ref<SchematicDoorTemplate> outline) { return outline && outline->IsTemplateComplete(); };
    float toll = kTollForShoving;
    for (const Ref<Collider>& each : ThingsAt(point)) {
        const Ref<FossilPiece> piece = each->Object().GetInParents<FossilPiece>();
        if (!piece) return std::nullopt;
        const bool isLoose = each->AttachedBody() && !each->AttachedBody()->isKinematic;
        if (!isLoose && !ComesApart(*piece)) return std::nullopt;
        if (std::ranges::any_of(piece->onTemplates, fills)) {
            toll = std::max(toll, kTollForShovingALaidPiece);
        } else if (piece->OnSlab()) {
            toll = std::max(toll, kTollForShovingOffAnOutline);
        }
    }
    return toll;
}

/// What a giant pushes aside or smashes, and what a hauled load shoves or has dug away: tiles, loose things, players,
/// and pieces in dirt, which come loose with it.
bool GivesWay(const Collider& each) {
    const Ref<Rigidbody> body = each.AttachedBody();
    const Ref<FossilPiece> piece = each.Object().GetInParents<FossilPiece>();
    return each.Object().Get<TileBasic>() || (body && !body->isKinematic) || (piece && IsInDirt(*piece));
}

/// Within that reach of an outline that no piece fills yet, where a piece left lying would stand in the way of its own.
bool IsByAnEmptyOutline(Int2 cell, float reach) {
    return std::ranges::any_of(FindAll<SchematicDoorTemplate>(), [&](Ref<SchematicDoorTemplate> outline) {
        const Vec2 size = outline->desiredPiece ? outline->desiredPiece->placementSize : Vec2(1);
        return !outline->IsTemplateComplete() &&
               Distance(Explorer::MiddleOf(cell), WithY(outline->Position(), 0)) < reach + std::max(size.x, size.y) / 2;
    });
}

/// Whether the load, turned so, goes in a straight line from one point to the other on ground and past every piece
/// that lies on an outline, but the one given; other loose things are shoved aside.
bool SlidesIn(const Hauler::Load& load, Vec3 from, Vec3 to, Quat rotation, const FossilPiece* except = nullptr) {
    constexpr float kStride = 0.1f;
    constexpr float kRoom = 0.05f;
    const int strides = std::max(1, int(std::ceil(Distance(WithY(from, 0), WithY(to, 0)) / kStride)));
    for (int stride = 0; stride <= strides; ++stride) {
        const Vec3 pivot = WithY(Lerp(from, to, float(stride) / float(strides)), 0);
        if (!Explorer::Fits(load, pivot, rotation, kRoom)) return false;
        const auto found = Physics().OverlapBox(WithY(pivot + rotation * load.middle, 0.45f),
                                                Vec3(load.halfSize.x + kRoom, 0.25f, load.halfSize.z + kRoom), rotation,
                                                {LayerMask::All(), Triggers::Ignore});
        const auto isLaid = [&](Ref<Collider> each) {
            const Ref<FossilPiece> piece = each->Object().GetInParents<FossilPiece>();
            return piece && piece->OnSlab() && piece != except && !each->Object().IsWithin(*load.thing);
        };
        if (std::ranges::any_of(found, isLaid)) return false;
    }
    return true;
}

std::vector<Int2> Block(Int2 middle) {
    std::vector<Int2> cells;
    for (int i = 0; i < 9; ++i) cells.push_back(middle + Int2(i % 3 - 1, i / 3 - 1));
    return cells;
}

}  // namespace

bool Explorer::IsUnderALooseRoof(Vec3 point) {
    return LooseRoofs().contains({RoundToInt(point.x), RoundToInt(point.z)});
}

bool Explorer::IsBlastWall(Int2 cell) {
    return BlastWalls().contains({cell.x, cell.y});
}

std::optional<std::pair<Int2, Int2>> Explorer::BlastWallOnTheWay(Vec3 point) const {
    const auto isGoal = [&](Int2 cell) { return Distance(MiddleOf(cell), WithY(point, 0)) < 1.3f; };
    if (CheapestWay(CellOf(Here()), isGoal, WalkingToll)) return std::nullopt;
    const auto throughWalls = [](Int2 from, Int2 to) -> std::optional<float> {
        return IsBlastWall(to) ? kTollThroughABlastWall : WalkingToll(from, to);
    };
    const std::optional<Way> way = CheapestWay(CellOf(Here()), isGoal, throughWalls);
    if (!way) return std::nullopt;
    const auto wall = std::ranges::find_if(*way, IsBlastWall);
    if (wall == way->end()) return std::nullopt;
    return std::pair(*wall, wall == way->begin() ? CellOf(Here()) : *(wall - 1));
}

bool Explorer::KeepAwayFrom(Vec3 point, float distance) {
    return Reach([&](Int2 cell) { return Distance(MiddleOf(cell), WithY(point, 0)) > distance; });
}

bool Explorer::IsGround(Int2 cell) {
    return IsFloor(cell) || IsDirt(cell);
}

bool Explorer::IsBareFloor(Int2 cell) {
    return IsFloor(cell);
}

bool Explorer::Fits(const Hauler::Load& load, Vec3 pivot, Quat rotation, float room,
                    const std::function<bool(const FossilPiece&)>& movable) {
    const Vec3 middle = pivot + rotation * load.middle;
    const Vec3 across = rotation * kRight;
    const Vec3 along = rotation * kForward;
    const Vec3 half = load.halfSize + Vec3(room, 0, room);
    const int columns = int(std::ceil(half.x * 4));
    const int rows = int(std::ceil(half.z * 4));
    for (int column = 0; column <= columns; ++column) {
        for (int row = 0; row <= rows; ++row) {
            const Vec3 point =
                middle + across * half.x * (2.0f * column / columns - 1) + along * half.z * (2.0f * row / rows - 1);
            if (!IsGround(CellOf(point))) return false;
        }
    }
    const auto found = Physics().OverlapBox(WithY(middle, 0.45f), Vec3(half.x, 0.25f, half.z), rotation,
                                            {LayerMask::All(), Triggers::Ignore});
    return std::ranges::all_of(found, [&](Ref<Collider> each) {
        if (each->Object().IsWithin(*load.thing) || GivesWay(*each)) return true;
        const Ref<FossilPiece> piece = each->Object().GetInParents<FossilPiece>();
        return movable && piece && movable(*piece);
    });
}

std::string Explorer::Where(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.z);
}

bool Explorer::Trouble(std::string what) {
    trouble = std::move(what);
    return false;
}

Vec3 Explorer::Here() const {
    return WithY(GameTest::Player(index)->Position(), 0);
}

int Explorer::Seat() const {
    return GameTest::Player(index)->playerID;
}

std::optional<Explorer::Way> Explorer::CheapestWay(Int2 from, const std::function<bool(Int2)>& isGoal, const Toll& toll,
                                                   const std::function<std::vector<Int2>(Int2)>& moreSteps) {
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
        std::vector<Int2> nextCells;
        for (const Int2& step : kSteps) nextCells.push_back(cell + step);
        if (moreSteps) std::ranges::copy(moreSteps(cell), std::back_inserter(nextCells));
        for (const Int2& nextCell : nextCells) {
            const Key next(nextCell.x, nextCell.y);
            if (cameFrom.contains(next)) continue;
            if (const auto more = toll(cell, nextCell)) offers.emplace(price + *more, next, key);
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
    if ((!IsFloor(to) && !IsDirt(to)) || IsComingDown(to)) return std::nullopt;
    if (IsBlocked(MiddleOf(to))) return ShovingToll(MiddleOf(to));
    // Thin things, such as the elevator's sides, stand between cells.
    return 1 + DiggingToll(to) + (IsBlocked((MiddleOf(from) + MiddleOf(to)) * 0.5f) ? 100 : 0);
}

// A loose piece in the way can be dragged aside first, at a price.
std::optional<float> Explorer::HaulingToll(Int2 from, Int2 to, const SceneObject& load, bool digsFree) {
    if (!IsFloor(to) && !IsDirt(to)) return std::nullopt;
    float toll = 1;
    for (const Vec3& point : {MiddleOf(to), (MiddleOf(from) + MiddleOf(to)) * 0.5f}) {
        if (!IsBlocked(point, &load)) continue;
        if (!CanBeShoved(point, &load, digsFree)) return std::nullopt;
        toll += kTollForShoving;
    }
    // The elevator's rails stand round its deck, so a load that goes by keeps a cell away.
    for (const Int2& cell : Block(to)) {
        const bool isFree = (IsFloor(cell) || IsDirt(cell)) && !IsBlocked(MiddleOf(cell), &load) && !IsDeck(cell);
        // A load that swings out over a pit may go down, or catch on its edge.
        const bool isPit = LevelGrid::Instance()->GetTileNameAt(cell.x, cell.y) == TileName::Pit;
        toll += isFree ? DiggingToll(cell) : isPit ? kTollBesideAPit : kTollForATightSpot;
    }
    return toll;
}

// Whoever walks into somebody who talks stops to hear them out, and then goes on.
bool Explorer::StepTo(Vec3 point) {
    const auto steer = [&] {
        (void)HearOut(game, index);
        const Vec3 way = point - Here();
        game.SetStick(Normalized(Vec2(way.x, way.z)), Seat());
        return Length(way) < 0.25f;
    };
    const bool arrived = game.RunUntil(steer, 1.5f);
    game.SetStick({}, Seat());
    return arrived;
}

void Explorer::StepAlong(Int2 cell) {
    StepTo(MiddleOf(cell));
    if (betweenSteps) betweenSteps();
}

// It looks again after every step, since digging throws new things in the way. A step that fails, as where a thing
// stands in a cell but doesn't fill it, is not tried again. A player who carries something goes round the dirt.
bool Explorer::Reach(const std::function<bool(Int2)>& isGoal) {
    std::set<std::pair<Int2, Int2>, Lexical> failed;
    std::vector<Ref<FossilPiece>> towed;
    // Full hands can't dig.
    const bool carries = GameTest::Player(index)->carryObject != nullptr;
    const auto toll = [&](Int2 from, Int2 to) {
        return failed.contains({from, to}) || (carries && IsDirt(to)) ? std::nullopt : WalkingToll(from, to);
    };
    for (int step = 0; step < kMostSteps; ++step) {
        if (step > 0 && betweenSteps) betweenSteps();
        // One who has fallen, as into lava, comes back on firm ground after a while.
        if (GameTest::Player(index)->IsDown() &&
            !game.RunUntil([&] { return !GameTest::Player(index)->IsDown() && GameTest::Player(index)->allowInput; },
                           kLongestComeback))
            return Trouble(fmt::format("never came back after a fall at {}", Where(Here())));
        const Int2 here = CellOf(Here());
        const std::optional<Way> way = CheapestWay(here, isGoal, toll);
        // A roof that is coming down may stand in the way, until it has fallen.
        if (!way && IsAnyRoofComingDown()) {
            AwaitTheFall();
            continue;
        }
        if (!way) return Trouble(fmt::format("found no way on from {}", Where(Here())));
        if (way->empty()) return true;
        if (IsDirt(way->front())) {
            if (!DigBeside(way->front()))
                return Trouble(fmt::format("couldn't dig {} from {}", Where(MiddleOf(way->front())), Where(Here())));
        } else if (!StepTo(MiddleOf(way->front()))) {
            // A piece that won't be shoved, as one lying across a passage, is dragged out of the way once.
            const Ref<FossilPiece> blocker = PieceAt(MiddleOf(way->front()));
            if (blocker && !carries && !towing && !Contains(towed, blocker)) {
                towed.push_back(blocker);
                TowClear(blocker);
                continue;
            }
            failed.insert({here, way->front()});
            StepTo(MiddleOf(CellOf(Here())));
        }
    }
    return Trouble(fmt::format("was still on the way after {} steps", kMostSteps));
}

void Explorer::AwaitTheFall() {
    (void)game.RunUntil([] { return !IsAnyRoofComingDown(); }, kLongestFall);
}

bool Explorer::GoTo(Vec3 point) {
    return Reach([&](Int2 cell) { return cell == CellOf(point); }) && StepTo(WithY(point, 0));
}

bool Explorer::StandAt(Vec3 point) {
    point.y = 0;
    return Reach([&](Int2 cell) { return Distance(MiddleOf(cell), point) < 1.1f; }) && StepTo(point);
}

bool Explorer::Approach(Vec3 thing) {
    thing.y = 0;
    if (!Reach([&](Int2 cell) { return Distance(MiddleOf(cell), thing) < 1.3f; })) return false;
    const auto creep = [&] {
        (void)HearOut(game, index);
        const Vec3 way = thing - Here();
        game.SetStick(Normalized(Vec2(way.x, way.z)) * 0.3f, Seat());
        return Length(way) < 0.85f && Angle(GameTest::Player(index)->Object().Forward(), way) < 15;
    };
    const bool arrived = game.RunUntil(creep, 2);
    game.SetStick({}, Seat());
    game.RunFrames(6);
    return arrived;
}

bool Explorer::StandOnAny(const std::function<bool(Int2)>& isAllowed) {
    return Reach([&](Int2 cell) { return IsFloor(cell) && isAllowed(cell); });
}

// The hauler goes round a wide one to the side that it takes hold of, so beside it is near enough.
bool Explorer::ComeUpTo(Ref<FossilPiece> piece) {
    if (!piece || Approach(piece->Position()) || !piece) return static_cast<bool>(piece);
    const Hauler::Load load = Hauler::Load::Of(*piece);
    if (!load.IsWide()) return false;
    const Vec3 middle = WithY(piece->Position(), 0);
    const float reach = Length(load.halfSize) + 1.3f;
    return Reach([&](Int2 cell) { return Distance(MiddleOf(cell), middle) < reach; }) && piece;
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
    if (!IsDirt(cell)) return true;
    if (!Reach(isBeside)) return false;
    return !IsDirt(cell) || DigBeside(cell) ||
           Trouble(fmt::format("couldn't dig {} from {}", Where(MiddleOf(cell)), Where(Here())));
}

std::optional<Int2> Explorer::DirtNear(Vec3 point) const {
    const auto isSafeDirt = [](Int2 cell) { return IsDirt(cell) && !LooseRoofs().contains({cell.x, cell.y}); };
    const Int2 start = OpenCellNear(point);
    for (const auto& isWanted : {std::function<bool(Int2)>(isSafeDirt), std::function<bool(Int2)>(IsDirt)}) {
        const std::optional<Way> way = CheapestWay(start, isWanted, WalkingToll);
        // The way leaves out its first cell, which may be the dirt itself.
        if (way) return way->empty() ? start : way->back();
    }
    return std::nullopt;
}

std::optional<Vec3> Explorer::ClearingNear(Vec3 point, Int2 reach, const std::function<bool(Int2)>& isAllowed) {
    const auto isClear = [&](Int2 middle) {
        if (isAllowed && !isAllowed(middle)) return false;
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

bool Explorer::DigFree(Ref<FossilPiece> buried, const std::function<void()>& onceOpen) {
    return DigFree(
        buried, [this](Int2 cell) { return DigOut(cell); }, onceOpen);
}

bool Explorer::DigFree(Ref<FossilPiece> buried, const std::function<bool(Int2)>& digOut,
                       const std::function<void()>& onceOpen) {
    if (!buried->IsBuried()) return true;
    const Vec3 half = WithY(buried->myCollider->WorldShape().halfSize, 0);
    const Int2 from = CellOf(buried->Position() - half);
    const Int2 to = CellOf(buried->Position() + half);
    bool opened = false;
    for (int x = std::min(from.x, to.x); x <= std::max(from.x, to.x); ++x) {
        for (int y = std::min(from.y, to.y); y <= std::max(from.y, to.y); ++y) {
            if (!buried || !digOut({x, y}) || !buried) return false;
            if (!std::exchange(opened, true) && onceOpen) onceOpen();
        }
    }
    return game.RunUntil([&] { return !buried || !buried->IsBuried(); }, 1) && buried;
}

bool Explorer::BrushClean(Ref<FossilPiece> piece) {
    return Brush(piece, [](const FossilPiece& each) { return each.myProperties.IsDirty() || each.mossy; });
}

bool Explorer::BrushOffMoss(Ref<FossilPiece> piece) {
    return Brush(piece, [](const FossilPiece& each) { return each.mossy; });
}

// Full moss grows back by a second between strokes, and takes ten of them; the dirt under it three more.
bool Explorer::Brush(Ref<FossilPiece> piece, const std::function<bool(const FossilPiece&)>& isDirty) {
    constexpr int kMostStrokes = 20;
    for (int stroke = 0; stroke < kMostStrokes && piece && isDirty(*piece); ++stroke) {
        if (!Approach(piece->Position()) || !piece) break;
        game.Tap("Action", Seat());
        game.RunSeconds(0.6f);
    }
    if (!piece) return Trouble("saw the piece break while brushing it");
    return !isDirty(*piece) || Trouble(fmt::format("couldn't brush the piece clean at {}", Where(piece->Position())));
}

void Explorer::TowClear(Ref<FossilPiece> piece) {
    if (!piece) return;
    const auto isOpen = [&](Int2 cell) { return IsFloor(cell) && !IsBlocked(MiddleOf(cell), &piece->Object()); };
    const auto hasRoom = [&](Int2 middle) { return std::ranges::all_of(Block(middle), isOpen); };
    // On the way to it, another piece in the way is gone round, not towed: two pieces that lie in each other's way
    // would be towed for each other without end.
    towing = true;
    const bool reached = !hasRoom(CellOf(piece->Position())) && Approach(piece->Position()) && piece;
    towing = false;
    if (!reached) return;

    game.Press("Grab", Seat());
    game.RunSeconds(0.2f);
    // Each goal lies a little further on, until the piece too has come out.
    for (int leg = 0; leg < 6 && piece && Holds(piece) && !hasRoom(CellOf(piece->Position())); ++leg) {
        const auto isGoal = [&](Int2 cell) { return hasRoom(cell) && Distance(MiddleOf(cell), Here()) > 1.4f; };
        const auto toll = [&](Int2 from, Int2 to) { return IsDirt(to) ? std::nullopt : WalkingToll(from, to); };
        for (const Int2& cell : CheapestWay(CellOf(Here()), isGoal, toll).value_or(Way())) StepAlong(cell);
    }
    game.Release("Grab", Seat());
    game.RunSeconds(0.4f);
}

bool Explorer::ClearTheWay(const Way& way, const SceneObject& load, std::vector<Ref<FossilPiece>>& stubborn) {
    bool moved = false;
    for (size_t step = 0; step < way.size(); ++step) {
        const Vec3 between = step == 0 ? MiddleOf(way[0]) : (MiddleOf(way[step - 1]) + MiddleOf(way[step])) * 0.5f;
        for (const Vec3& point : {between, MiddleOf(way[step])}) {
            const Ref<FossilPiece> blocker = PieceAt(point, &load);
            if (!blocker || Contains(stubborn, blocker)) continue;
            if (DragAside(blocker, way)) {
                moved = true;
            } else {
                stubborn.push_back(blocker);
            }
        }
    }
    return moved;
}

bool Explorer::DragAside(Ref<FossilPiece> piece, const Way& way) {
    const auto isBesideTheWay = [&](Int2 cell) {
        return std::ranges::any_of(
            way, [&](Int2 each) { return std::max(std::abs(each.x - cell.x), std::abs(each.y - cell.y)) <= 1; });
    };
    // A piece left on the elevator's deck would stop its door from shutting. It comes to rest behind its digger, and
    // a long one reaches far.
    const float reach = 2 * Length(Hauler::Load::Of(*piece).halfSize) + Hauler::kBerth;
    const auto isGoal = [&](Int2 cell) {
        return IsFloor(cell) && !IsDeck(cell) && !IsBlocked(MiddleOf(cell)) && !isBesideTheWay(cell) &&
               Distance(MiddleOf(cell), Here()) > 1.4f && !IsByAnEmptyOutline(cell, reach);
    };
    // Others in the way there are gone round, as on the way to a piece that is towed clear.
    towing = true;
    const bool reached = Approach(piece->Position()) && piece;
    towing = false;
    if (!reached) return false;
    game.Press("Grab", Seat());
    if (game.RunUntil([&] { return !piece || Holds(piece); }, 0.5f) && piece) {
        // The piece comes to rest a step behind its digger.
        const auto toll = [&](Int2 from, Int2 to) { return IsDirt(to) ? std::nullopt : WalkingToll(from, to); };
        for (const Int2& cell : CheapestWay(CellOf(Here()), isGoal, toll).value_or(Way())) StepAlong(cell);
    }
    game.Release("Grab", Seat());
    game.RunSeconds(0.4f);
    return !piece || !Contains(way, CellOf(piece->Position()));
}

bool Explorer::Holds(Ref<FossilPiece> piece) const {
    return GameTest::Player(index)->dragObject == piece || GameTest::Player(index)->carryObject == piece;
}

// A load wider than a cell keeps to the cells where it fits with room to spare: down the middle of a passage, and wide
// round its corners. It may go turned a quarter from how it will lie, as a long one does down a passage that it would
// fill from wall to wall, and turns where it has room to; where it would just fit, the way costs more. Such ways are
// found on a second map of the cells, beside the first, where the load goes turned; where there is none, it goes by
// the cells alone, as it will lie.
std::optional<Explorer::HaulingWay> Explorer::WayToHaul(const FossilPiece& piece, Vec3 position, float yaw,
                                                        const std::vector<Ref<FossilPiece>>& stubborn) {
    const Hauler::Load load = Hauler::Load::Of(piece);
    // Those snapped together off the outlines are dragged aside before the load sets off, unless they wouldn't go.
    const auto movable = [&](const FossilPiece& other) {
        return ComesApart(other) &&
               std::ranges::none_of(stubborn, [&](Ref<FossilPiece> each) { return each == &other; });
    };
    const auto isTurned = [](Int2 cell) { return cell.x >= kTurnedMap.x; };
    const auto onTheGround = [&](Int2 cell) { return isTurned(cell) ? cell - kTurnedMap : cell; };
    const auto yawOn = [&](Int2 cell) { return isTurned(cell) ? yaw + 90 : yaw; };
    const auto turns = [&](Int2 cell, float from, float to) {
        const float step = kTurningStep / std::max(kTurningStep, std::abs(DeltaAngle(from, to)));
        for (float done = 0; done <= 1; done += step) {
            if (!Fits(load, MiddleOf(cell), AngleAxis(from + DeltaAngle(from, to) * done, kUp), kRoomForAWideLoad,
                      movable))
                return false;
        }
        return true;
    };
    const Int2 start = CellOf(piece.Position());
    bool keepsRoom = load.IsWide();
    const auto toll = [&](Int2 from, Int2 to) -> std::optional<float> {
        const Int2 cell = onTheGround(to);
        // The load is turned where it lies before it sets off, as when it lies as it will.
        if (cell == onTheGround(from))
            return from == start || turns(cell, yawOn(from), yawOn(to)) ? std::optional(kTollForATurn) : std::nullopt;
        const Ref<FossilPiece> blocker = PieceAt(MiddleOf(cell), &piece.Object());
        if (blocker && Contains(stubborn, blocker)) return std::nullopt;
        const auto hauling = HaulingToll(onTheGround(from), cell, piece.Object(), keepsRoom);
        if (!keepsRoom || !hauling) return hauling;
        const Quat rotation = AngleAxis(yawOn(to), kUp);
        if (!Fits(load, MiddleOf(cell), rotation, kRoomForAWideLoad, movable)) return std::nullopt;
        return *hauling +
               (Fits(load, MiddleOf(cell), rotation, kAmpleRoomForAWideLoad, movable) ? 0 : kTollForATightFit);
    };
    const auto isGoal = [&](Int2 cell) {
        return !isTurned(cell) && Distance(MiddleOf(cell), WithY(position, 0)) < 1.3f;
    };
    const std::function<std::vector<Int2>(Int2)> turningThere = [&](Int2 cell) {
        return std::vector<Int2>{isTurned(cell) ? cell - kTurnedMap : cell + kTurnedMap};
    };
    std::optional<Way> way = CheapestWay(start, isGoal, toll, keepsRoom ? turningThere : nullptr);
    if (!way && std::exchange(keepsRoom, false)) way = CheapestWay(start, isGoal, toll);
    // Where pieces laid round the pose leave no cell beside it free, as round the last empty outline in a row of
    // them, the load is brought a little further off, to where it slides in straight through the open side.
    if (!way) {
        const auto slidesIn = [&](Int2 cell) {
            return !isTurned(cell) && Distance(MiddleOf(cell), WithY(position, 0)) < kFurthestSlide &&
                   SlidesIn(load, MiddleOf(cell), position, AngleAxis(yaw, kUp));
        };
        way = CheapestWay(start, slidesIn, toll);
    }
    if (!way) return std::nullopt;
    HaulingWay found{.keepsRoom = keepsRoom};
    for (const Int2& cell : *way) {
        found.cells.push_back(onTheGround(cell));
        found.yaws.push_back(yawOn(cell));
    }
    return found;
}

// The load must get to that side, or taking the piece off would only leave another outline to fill.
Ref<FossilPiece> Explorer::HemmingIn(const FossilPiece& load, Vec3 position, float yaw, bool canBeBrought) const {
    const Vec3 pose = WithY(position, 0);
    const Hauler::Load shape = Hauler::Load::Of(load);
    const Quat rotation = AngleAxis(yaw, kUp);
    std::vector<Ref<FossilPiece>> round = FindAll<FossilPiece>();
    std::erase_if(round, [&](Ref<FossilPiece> each) {
        return each == &load || !each->OnSlab() || Distance(WithY(each->Position(), 0), pose) > kFurthestHem;
    });
    std::ranges::stable_sort(round, {},
                             [&](Ref<FossilPiece> each) { return Distance(each->Position(), load.Position()); });
    for (const Ref<FossilPiece>& each : round) {
        if (canBeBrought) {
            if (hauler.HasRoomAt(shape, position, yaw, &each->Object())) return each;
            continue;
        }
        const Int2 start = CellOf(pose + Normalized(WithY(each->Position(), 0) - pose) * kFurthestHem);
        const auto isStart = [&](Int2 cell) { return cell == start; };
        if (SlidesIn(shape, MiddleOf(start), pose, rotation, each.Get()) &&
            CheapestWay(CellOf(load.Position()), isStart, WalkingToll))
            return each;
    }
    return {};
}

bool Explorer::Haul(Ref<FossilPiece> piece, Vec3 position, float yaw) {
    // Pieces in the way that wouldn't be dragged aside, as one wedged in a corner, are gone round.
    std::vector<Ref<FossilPiece>> stubborn;
    std::vector<Ref<FossilPiece>> pulledApart;
    std::vector<Ref<FossilPiece>> liftedOff;
    // Each haul is judged by the way left when the next sets off: a load that is back where it was, again and again,
    // is stuck there, and trying on only leaves it longer where it may be lost.
    size_t fewestCells = SIZE_MAX;
    int stalled = 0;
    for (int attempt = 0; attempt < 12 && piece; ++attempt) {
        TowClear(piece);
        if (!piece) break;
        const Hauler::Load load = Hauler::Load::Of(*piece);
        const std::optional<HaulingWay> found = WayToHaul(*piece, position, yaw, stubborn);
        // A pose walled in on every side, as where its own piece was lost after those round it were laid, is opened
        // by taking one of them off again; the team lays it once more afterwards. So is one that can be got to but
        // leaves its hauler no room on any side to let go, as in the middle of a skeleton laid all round.
        const bool isHemmedIn = !found || !hauler.HasRoomAt(load, position, yaw);
        const Ref<FossilPiece> hemming = isHemmedIn ? HemmingIn(*piece, position, yaw, found.has_value()) : nullptr;
        if (hemming && !Contains(liftedOff, hemming)) {
            liftedOff.push_back(hemming);
            if (DragAside(hemming, {CellOf(position), CellOf(hemming->Position())})) continue;
        }
        if (!found) {
            Trouble(
                fmt::format("found no way {}from {}", load.IsWide() ? "wide enough " : "", Where(piece->Position())));
            continue;
        }

        std::vector<Vec3> route;
        std::ranges::transform(found->cells, std::back_inserter(route), MiddleOf);
        Way way = found->cells;
        way.insert(way.begin(), CellOf(piece->Position()));
        bool hasDug = false;
        for (const Int2& middle : way) {
            for (const Int2& cell : Block(middle)) hasDug |= IsDirt(cell) && DigOut(cell);
        }
        // A piece that lies buried where a wide load goes comes out, and then goes aside as a loose one does. Pieces
        // snapped together there are dragged aside one at a time, since taking hold of one sets the others loose; one
        // that has snapped on again where it was left is let be.
        bool hasDragged = false;
        for (size_t step = 0; found->keepsRoom && piece && step < route.size(); ++step) {
            const Vec3 half = load.halfSize + Vec3(kRoomForAWideLoad, 0.25f, kRoomForAWideLoad);
            const auto inTheWay =
                Physics().OverlapBox(WithY(route[step], 0.45f), half, AngleAxis(found->yaws[step], kUp),
                                     {LayerMask::All(), Triggers::Ignore});
            for (const Ref<Collider>& each : inTheWay) {
                const Ref<FossilPiece> other = each->Object().GetInParents<FossilPiece>();
                if (!other || other == piece) continue;
                if (other->IsBuried()) {
                    hasDug |= DigFree(other);
                } else if (!hasDug && !hasDragged && ComesApart(*other) && !Contains(stubborn, other)) {
                    hasDragged = true;
                    if (Contains(pulledApart, other) || !DragAside(other, way)) {
                        stubborn.push_back(other);
                    } else {
                        pulledApart.push_back(other);
                    }
                }
            }
        }
        if (!piece) break;
        if (hasDragged) continue;
        const bool hasCleared = !hasDug && ClearTheWay(way, piece->Object(), stubborn);
        if (!piece) break;
        if (hasDug || hasCleared) continue;
        stalled = found->cells.size() < fewestCells ? 0 : stalled + 1;
        fewestCells = std::min(fewestCells, found->cells.size());
        if (stalled >= kMostStalledTries)
            return Trouble(fmt::format("got the piece no nearer from {} in {} tries", Where(piece->Position()),
                                       kMostStalledTries));
        hauler.betweenStretches = betweenSteps;
        if (ComeUpTo(piece) && piece && hauler.Deliver(piece, position, yaw, route, found->yaws)) return true;
        if (piece) Trouble(fmt::format("let go of the piece at {}", Where(piece->Position())));
    }
    return piece ? false : Trouble("saw the piece break");
}

}  // namespace Tarnwick
