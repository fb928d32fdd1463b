/*
 * Opens walls that only a blast opens, by sending a digger through the whole errand with dynamite.
 * ClearTheWayTo asks the explorer which wall blocks the way and from which spot to tackle it, and
 * passes both to Blast. Blast digs its way to the spot, has FetchAStick find a stick, carries it
 * back, lays it down, lights it and retreats until the wall's collider is gone or off. The order
 * matters, and a step that fails ends the errand with false.
 */
#include "support/blaster.h"

#include "engine/physics/collider.h"
#include "game/grid/explodable_wall.h"
#include "game/items/dynamic_explosion.h"
#include "game/items/item_specials.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

/// Walls on the way to one point.
constexpr int kMostWalls = 3;
/// Beyond the reach of the blast, in cells.
constexpr float kSafeMargin = 2;

bool IsFree(const DynamicExplosion& stick) {
    return stick.usable && stick.pickupable && !stick.detonated && !stick.isHeld;
}

// Looks half a unit above the middle of the cell. A wall whose collider is switched off doesn't
// count, so one that was blown open isn't found again.
Ref<ExplodableWall> WallOn(Int2 cell) {
    for (const Ref<ExplodableWall>& wall : FindAll<ExplodableWall>()) {
        const Ref<BoxCollider> box = wall->Get<BoxCollider>();
        if (box && box->IsActiveAndEnabled() && box->WorldBounds().Contains(WithY(Explorer::MiddleOf(cell), 0.5f)))
            return wall;
    }
    return {};
}

}  // namespace

// The way is asked for afresh after each blast, as one wall may hide another. Three walls are
// blasted in the loop and the last line then finds the way clear; a fourth would make it false.
bool Blaster::ClearTheWayTo(Vec3 point) {
    for (int wall = 0; wall < kMostWalls; ++wall) {
        const auto blocked = explorer.BlastWallOnTheWay(point);
        if (!blocked) return true;
        if (!Blast(blocked->first, blocked->second)) return false;
    }
    return !explorer.BlastWallOnTheWay(point);
}

Ref<DynamicExplosion> Blaster::FetchAStick() {
    // Evaluated anew at each call, because a hatch's stick appears only after its plate is stepped
    // on.
    const auto nearest = [&] {
        std::vector<Ref<DynamicExplosion>> sticks = FindAll<DynamicExplosion>();
        std::erase_if(sticks, [](Ref<DynamicExplosion> each) { return !IsFree(*each); });
        const Vec3 here = GameTest::Player(explorer.Index())->Position();
        std::ranges::stable_sort(sticks, {},
                                 [&](Ref<DynamicExplosion> each) { return Distance(each->Position(), here); });
        return sticks.empty() ? Ref<DynamicExplosion>() : sticks.front();
    };
    if (const Ref<DynamicExplosion> stick = nearest()) return stick;
    for (const Ref<SpecialDynamite>& hatch : FindAll<SpecialDynamite>()) {
        const Ref<SceneObject> plate = hatch->Object().Find("Step");
        if (plate && explorer.GoTo(plate->Position()) && game.RunUntil([&] { return nearest() != nullptr; }, 3))
            return nearest();
    }
    return {};
}

// Full hands can't dig, so the way to the wall is dug before the stick is fetched, where there is one to fetch.
bool Blaster::Blast(Int2 cell, Int2 spot) {
    const Ref<ExplodableWall> wall = WallOn(cell);
    const bool anyToHand = std::ranges::any_of(FindAll<DynamicExplosion>(), [](auto each) { return IsFree(*each); }) ||
                           !FindAll<SpecialDynamite>().empty();
    if (!wall || !anyToHand || !explorer.GoTo(Explorer::MiddleOf(spot))) return false;
    const Ref<DynamicExplosion> stick = FetchAStick();
    if (!stick || !explorer.Approach(stick->Position())) return false;
    const int seat = explorer.Seat();
    game.Press("Grab", seat);
    const bool carried = game.RunUntil([&] { return stick->isHeld; }, 0.5f) && explorer.GoTo(Explorer::MiddleOf(spot));
    // Held out in front, it goes down between the carrier and the wall.
    if (carried) game.Face(Vec2(cell - spot), explorer.Index());
    game.Release("Grab", seat);
    if (!carried || !game.RunUntil([&] { return !stick->isHeld; }, 1)) return false;
    // The others move off before the fuse burns; whether they got far enough isn't checked.
    for (Explorer* other : others) (void)other->KeepAwayFrom(stick->Position(), stick->explosionRadius + kSafeMargin);
    // The fuse is lit by the use button, as the stick's prompt says.
    if (!explorer.Approach(stick->Position())) return false;
    // The button is tapped again at each check until the fuse burns. The stick is tested first,
    // since it may be gone by then, and a stick that is gone counts as a failure below.
    const bool lit = game.RunUntil(
        [&] {
            game.Tap("Action", seat);
            return !stick || stick->detonated;
        },
        3);
    if (!lit || !stick) return false;
    // Read before the retreat, as the stick may have blown up by the time the digger is clear.
    const float fuse = stick->fuseTime;
    if (!explorer.KeepAwayFrom(stick->Position(), stick->explosionRadius + kSafeMargin)) return false;
    const Ref<BoxCollider> box = wall->Get<BoxCollider>();
    return game.RunUntil([&] { return !wall || !box || !box->IsEnabled(); }, fuse + 2);
}

}  // namespace Tarnwick
