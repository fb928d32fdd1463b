#include "game/items/special_bridge.h"

#include "engine/audio/sound.h"
#include "game/core/loader.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_pit.h"
#include "game/items/bridge.h"
#include "game/items/carrying.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kFallTime = 2;
constexpr float kRollSpin = 300;  ///< Degrees a second.

Vec3 StepOf(Direction dir) {
    // The order must match the numeric values of Direction.
    const Vec3 steps[] = {kForward, kRight, -kForward, -kRight};
    return steps[static_cast<int>(dir)];
}

Direction NearestDirection(Vec3 facing) {
    for (const Direction dir : {Direction::North, Direction::East, Direction::South}) {
        // A facing 60 degrees from north towards east is 30 from east, so it gives East. A tie
        // goes to the direction tested first, and what these three quarters leave over is West.
        if (Angle(WithY(facing, 0), StepOf(dir)) <= 45) return dir;
    }
    return Direction::West;
}

Ref<TilePit> PitOf(Ref<TileBasic> tile) {
    return tile ? tile->Get<TilePit>() : nullptr;
}

/// The pit's cells from the first one to the far bank; none if there is no bank that a bridge could rest on.
std::vector<Vec3> FindSpan(const LevelGrid& grid, Vec3 first, Vec3 step) {
    std::vector<Vec3> cells{first};
    const Vec2 size(grid.rows, grid.columns);
    // With pit at x 3 to 5 and walkable ground at 6, a start at 3 heading east gives 3, 4 and 5;
    // the bank is not part of the span. Running off the grid gives none.
    for (Vec3 cell = first + step; cell.x > 0 && cell.x < size.x && cell.z > 0 && cell.z < size.y; cell += step) {
        const Ref<TileBasic> tile = grid.GetTileAt(cell);
        if (!PitOf(tile)) {
            // A cell without a tile is no bank, and neither is a tile without a tile set.
            const bool isBank = tile && tile->myTileSet && (tile->myTileSet->breakable || tile->myTileSet->walkable);
            return isBank ? cells : std::vector<Vec3>();
        }
        cells.push_back(cell);
    }
    return {};
}

}  // namespace

void SpecialBridge::Describe(Description<SpecialBridge>& self) {
    self.Base<SaveWithLevel>();
    self.Field("bridgeRoll", &SpecialBridge::bridgeRoll);
    self.Field("myCollider", &SpecialBridge::myCollider);
    self.Field("audioPickup", &SpecialBridge::audioPickup);
    self.Field("audioDrop", &SpecialBridge::audioDrop);
    self.Field("audioDeploy", &SpecialBridge::audioDeploy);
    self.Field("audioDestroy", &SpecialBridge::audioDestroy);
    self.Field("pickupable", &SpecialBridge::pickupable);
}

void SpecialBridge::OnCreate() {
    colliderBottomOffset = HeightAboveUnderside(Object(), *myCollider);
    colliderDepth = HalfDepth(Object(), *myCollider) * Object().LocalScale().z;
}

bool SpecialBridge::OnPickup(Ref<PlayerBehaviour> who) {
    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!pickupable || beingCarried || destroyed || !body || body->isKinematic) return false;
    beingCarried = true;
    liftingPlayer = who;
    dummyCollider = SwapInStandIn(*who, *myCollider, myCollider->WorldShape().halfSize.y);
    FollowCarrier();
    Sound().PlayOneShot(audioPickup, Position());
    return true;
}

void SpecialBridge::OnFrame() {
    // Without a carrier the bridge must not stay in the carried state, so it is let go.
    if (liftingPlayer) return FollowCarrier();
    LetGo();
}

void SpecialBridge::FollowCarrier() {
    const PlayerBehaviour& carrier = *liftingPlayer;
    // Half the depth plus the carrier's radius sets the two edge to edge: 0.4 and 0.3 put the
    // centres 0.7 apart. The height below is set outright, not added to the carrier's own.
    const Vec3 ahead = carrier.Position() + carrier.Object().Forward() * (colliderDepth + carrier.myCollider->Radius());
    Object().SetPose(WithY(ahead, carrier.playerParameters->carryHeight + colliderBottomOffset),
                     FromEuler(0, carrier.frontCheckTransform->Euler().y, 0));
    BringToRest(Object());
}

void SpecialBridge::LetGo() {
    // OnFrame calls this on each frame without a carrier, so only the first call after a pickup
    // may do the work.
    if (!std::exchange(beingCarried, false)) return;
    liftingPlayer = {};
    SwapOutStandIn(Object(), *myCollider, dummyCollider);
}

void SpecialBridge::OnDrop(Ref<PlayerBehaviour> who) {
    if (!beingCarried) return;
    LetGo();
    if (who->onElevator || !MayBeLaid()) return;
    const Ref<TilePit> pit = PitOf(LevelGrid::Instance()->GetTileAt(Position()));
    if (!pit) return Sound().PlayOneShot(audioDrop, Position());
    TryToBridge(NearestDirection(Object().Forward()), pit);
}

bool SpecialBridge::MayBeLaid() const {
    return !deployed && !inElevator && Loader::Instance()->currentWorldType != World::Lab;
}

void SpecialBridge::TryToBridge(Direction dir, Ref<TilePit> pitHit) {
    if (!pitHit || !MayBeLaid()) return;
    // Reported before the span is known, so a bridge that is then lost counts as used too.
    PlayerManager::Instance()->PlayerUsedItem(ItemType::Bridge);
    const LevelGrid& grid = *LevelGrid::Instance();
    const std::vector<Vec3> cells = FindSpan(grid, grid.RoundToLevelGrid(pitHit->Position()), StepOf(dir));
    if (cells.empty()) return Lose();
    Lay(cells, dir);
}

void SpecialBridge::Lay(const std::vector<Vec3>& cells, Direction dir) {
    deployed = true;
    SetRigidbodyActive(false);
    myCollider->Remove();

    float seconds = 0;
    for (int index = 0; const Vec3& cell : cells) {
        const Ref<Bridge> planks = LevelGrid::Instance()->PlaceTileAt(TileName::Bridge, cell.x, cell.z).As<Bridge>();
        planks->Configure(dir, index++);
        seconds += planks->animTime;
    }
    // The roll's path starts and ends half a step outside the cell positions: cells 3 to 5 are
    // covered from 2.5 to 5.5.
    const Vec3 halfStep = StepOf(dir) / 2.0f;
    Run(RollOut(cells.front() - halfStep, cells.back() + halfStep, seconds, dir));
    // The object lasts for the summed time of the planks, which is also the length of the roll:
    // three cells of 0.5 make 1.5.
    Object().Destroy(seconds);
}

Sequence SpecialBridge::RollOut(Vec3 from, Vec3 to, float seconds, Direction dir) {
    const float radius = bridgeRoll->LocalPosition().y;
    const Quat heading = LookRotation(StepOf(dir));
    // Capturing by reference works because the sequence keeps its parameters and locals alive
    // until the awaited tween is over.
    auto roll = Tween(seconds, [&](float fraction) {
        const float left = 1 - fraction;
        // The roll thins as it pays out, and its axis sinks with it to keep it on the ground:
        // halfway, both are at half. In 1.5 seconds it spins through 450 degrees.
        bridgeRoll->SetPose(Lerp(from, to, fraction) + kUp * radius * left,
                            heading * AngleAxis(fraction * seconds * kRollSpin, kRight));
        bridgeRoll->SetLocalScale({1, left, left});

        SoundInstance clatter = Sound().Create(audioDeploy);
        clatter.SetPosition(Position());
        clatter.SetParameter("Progress", fraction);
        clatter.Start();
    });
    co_await roll;
}

void SpecialBridge::Lose() {
    // Keeps the bridge from being picked up again in the time before it is gone.
    destroyed = true;
    Sound().PlayOneShot(audioDestroy, Position());
    Object().Destroy(kFallTime);
}

void SpecialBridge::SetBuyable(bool canBeBought) {
    if (purchased || deployed) return;
    pickupable = canBeBought;
    SetRigidbodyActive(canBeBought);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SpecialBridge>;
