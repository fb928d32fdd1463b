// A support in a player's hands.

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "game/items/carrying.h"
#include "game/items/support.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

constexpr float kTouchingTheFloor = 0.05f;

}  // namespace

Ref<Collider> Support::GetCollider() {
    return myCollider;
}

// Reach is measured flat, from the average of the bundle's width and depth: a 1 by 1 bundle with
// pickupRange 0.1 can be taken from (1 + 1) / 2 * 1.1 = 1.1 away. SwapColliders empties
// myCollider, so a deployed support is refused here too.
bool Support::OnPickup(Ref<PlayerBehaviour> who) {
    if (isHeld || !pickupable || !myCollider) return false;
    const Vec3 size = myCollider->WorldBounds().Size();
    const float reach = (size.x + size.z) / 2 * (pickupRange + 1);
    if (Length(WithY(who->Position() - Position(), 0)) > reach) return false;

    isHeld = true;
    liftingPlayer = who;
    // Makes UpdatePreview judge the cell afresh even if the pose is the one it judged last, since
    // the surroundings may have changed meanwhile.
    lastPose.reset();
    SetRigidbodyActive(false);
    Object().SetLayer("HeldObject");
    if (playerMovementPenalty > 0) who->SetMovementPenalty(playerMovementPenalty);
    GoToCarryPosition();
    SwitchAll(disableOnCarry, disableObjectsOnCarry, false);
    OnPickedUp.Raise(who);
    Sound().PlayOneShot(audioPickup, Position());
    return true;
}

// Needs liftingPlayer to be set already. The offsets are applied while the player is the parent,
// so that they count from the player; the front check becomes the parent only afterwards.
void Support::GoToCarryPosition() {
    Object().SetParent(&liftingPlayer->Object());
    Object().SetLocalRotation({});
    const float aboveUnderside = HeightAboveUnderside(Object(), *myCollider);
    Object().SetLocalPosition({0, aboveUnderside + liftingPlayer->playerParameters->carryHeight,
                               liftingPlayer->myCollider->Radius() + myCollider->Size().z / 2});
    Object().SetParent(liftingPlayer->frontCheckTransform);
}

void Support::OnDrop(Ref<PlayerBehaviour> /*who*/) {
    if (!isHeld) return;
    Object().SetParent({});
    // The holder may be gone by now; then there is no position to back out towards, but the rest
    // of the drop still has to happen.
    if (liftingPlayer) BackOutOfWall(Object(), *myCollider, myCollider->Size().z / 2, liftingPlayer->Position());
    Object().SetLayer("Interact");
    SetRigidbodyActive(true);
    SwitchAll(disableOnCarry, disableObjectsOnCarry, true);
    LeaveHands();
}

void Support::LeaveHands() {
    isHeld = onGround = false;
    if (liftingPlayer && playerMovementPenalty > 0) liftingPlayer->ClearMovementPenalty();
    // The exchange empties liftingPlayer before the listeners run, so they already find the
    // support out of anyone's hands.
    OnDropped.Raise(std::exchange(liftingPlayer, {}));
}

void Support::ListenForLanding() {
    // onGround lets the landing sound play once per drop; LeaveHands clears it again.
    if (onGround || myCollider->WorldBounds().min.y > kTouchingTheFloor) return;
    onGround = true;
    Sound().PlayOneShot(audioDrop, Position());
}

}  // namespace Tarnwick
