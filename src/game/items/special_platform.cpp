#include "game/items/special_platform.h"

#include "game/grid/level_grid.h"
#include "game/grid/tile_pit.h"
#include "game/items/carrying.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

void SpecialPlatform::Describe(Description<SpecialPlatform>& self) {
    self.Field("myCollider", &SpecialPlatform::myCollider);
    self.Field("carryHeight", &SpecialPlatform::carryHeight);
}

bool SpecialPlatform::OnPickup(Ref<PlayerBehaviour> who) {
    if (beingCarried) return false;
    beingCarried = hasBeenCarried = true;
    liftingPlayer = who;
    dummyCollider = SwapInStandIn(*who, *myCollider, carryHeight);
    // FollowCarrier reads liftingPlayer, so that must be set by now.
    FollowCarrier();
    return true;
}

void SpecialPlatform::OnFrame() {
    if (liftingPlayer) return FollowCarrier();
    LetGo();
}

void SpecialPlatform::FollowCarrier() {
    const SceneObject& front = *liftingPlayer->frontCheckTransform;
    Object().SetPose(front.Position() + kUp * carryHeight, FromEuler(0, front.Euler().y, 0));
    BringToRest(Object());
}

void SpecialPlatform::LetGo() {
    if (!std::exchange(beingCarried, false)) return;
    liftingPlayer = {};
    SwapOutStandIn(Object(), *myCollider, dummyCollider);
}

void SpecialPlatform::OnTriggerEnter(Collider& other) {
    const Ref<TilePit> pit = other.Get<TilePit>();
    // A stack that nobody has carried yet can touch a pit without being spent on it.
    if (pit && hasBeenCarried && !beingCarried && !deployed) SwapToPlatform(pit);
}

void SpecialPlatform::SwapToPlatform(Ref<TilePit> pit) {
    // Set first, so that entering a second cell before the object is gone does nothing.
    deployed = true;
    LevelGrid& grid = *LevelGrid::Instance();
    const Vec2 cell = grid.PositionToGridCoord(pit->Position());
    // The second grid coordinate is the level's z.
    grid.PlaceTileAt(TileName::Custom1, cell.x, cell.y);
    Object().Destroy();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SpecialPlatform>;
