/*
 * Moves an item between the floor and a player's hands. OnPickup takes the body away, changes the
 * layer and hangs the item in front of the carrier; OnDrop undoes this and ends in LeaveHands,
 * which the destruction of a held item also goes through. Both halves share isHeld and
 * liftingPlayer, and OnCreate must have stored the body, layer and depth before either runs.
 */
#include "game/items/pickup_and_hold.h"

#include "engine/audio/sound.h"
#include "game/items/carrying.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

constexpr float kLandedHeight = 0.01f;

}  // namespace

void PickupAndHold::Describe(Description<PickupAndHold>& self) {
    self.Field("onPickup", &PickupAndHold::onPickup);
    self.Field("onDrop", &PickupAndHold::onDrop);
    self.Field("disableOnCarry", &PickupAndHold::disableOnCarry);
    self.Field("disableObjectsOnCarry", &PickupAndHold::disableObjectsOnCarry);
    self.Field("snapToPlayer", &PickupAndHold::snapToPlayer);
    self.Field("turnPlayerOnPickup", &PickupAndHold::turnPlayerOnPickup);
    self.Field("carryOffsetRotation", &PickupAndHold::carryOffsetRotation);
    self.Field("playerMovementPenalty", &PickupAndHold::playerMovementPenalty);
    self.Field("pickupable", &PickupAndHold::pickupable);
    self.Field("dropSound", &PickupAndHold::dropSound);
    self.Field("pickupSound", &PickupAndHold::pickupSound);
    self.Field("landSound", &PickupAndHold::landSound);
    self.Operation("ForceDrop", &PickupAndHold::ForceDrop);
}

void PickupAndHold::OnCreate() {
    myCollider = Object().GetInChildren<Collider>();
    cachedRigidbody = CachedRigidbody(Get<Rigidbody>());
    layer = Object().GetLayer();
    // A collider must exist at this point, though RemoveCollider may take it away later.
    colliderDepth = HalfDepth(Object(), *myCollider);
}

void PickupAndHold::OnDestroy() {
    if (isHeld && liftingPlayer) LeaveHands();
}

bool PickupAndHold::OnPickup(Ref<PlayerBehaviour> who) {
    if (isHeld || !pickupable || !myCollider) return false;
    isHeld = true;
    liftingPlayer = who;
    Sound().PlayOneShot(pickupSound, Position());
    SetHasBody(false);
    Object().SetLayer("HeldObject");
    if (playerMovementPenalty > 0) who->SetMovementPenalty(playerMovementPenalty);
    // This has to come before GoToCarryPosition, for afterwards the item is already in front of
    // the player and gives nothing to turn to. Using the player's own height keeps them from
    // tipping.
    if (turnPlayerOnPickup) who->Object().LookAt(WithY(Position(), who->Position().y));
    SwitchAll(disableOnCarry, disableObjectsOnCarry, false);
    GoToCarryPosition();

    OnPickedUp.Raise(who);
    WasPickedUp(who);
    onPickup.Raise();
    return true;
}

void PickupAndHold::GoToCarryPosition() {
    Object().SetParent(&liftingPlayer->Object());
    if (snapToPlayer) Object().SetLocalEuler(carryOffsetRotation);
    const float height = HeightAboveUnderside(Object(), *myCollider) + liftingPlayer->playerParameters->carryHeight;
    // Half the item's depth plus the carrier's radius makes the two just touch: 0.2 and 0.3 put
    // the centre 0.5 ahead.
    Object().SetLocalPosition({0, height, colliderDepth + liftingPlayer->myCollider->Radius()});
    Object().SetParent(liftingPlayer->frontCheckTransform);
}

void PickupAndHold::OnDrop(Ref<PlayerBehaviour> /*who*/) {
    if (!isHeld) return;
    Object().SetParent({});
    // Done while liftingPlayer is still set and before the body returns, so that physics takes
    // over from the corrected spot.
    if (liftingPlayer && myCollider) BackOutOfWall(Object(), *myCollider, colliderDepth, liftingPlayer->Position());
    Object().SetLayer(layer);
    SetHasBody(true);
    SwitchAll(disableOnCarry, disableObjectsOnCarry, true);
    LeaveHands();
}

void PickupAndHold::ForceDrop() {
    if (liftingPlayer) OnDrop(liftingPlayer);
}

void PickupAndHold::LeaveHands() {
    // The state is cleared before the events go out, so a listener that calls ForceDrop finds
    // nobody holding the item.
    isHeld = false;
    const Ref<PlayerBehaviour> carrier = std::exchange(liftingPlayer, {});
    if (carrier && playerMovementPenalty > 0) carrier->ClearMovementPenalty();
    OnDropped.Raise(carrier);
    WasDropped(carrier);
    onDrop.Raise();
}

void PickupAndHold::WasDropped(Ref<PlayerBehaviour> /*player*/) {
    // An item caught again before it lands keeps its first wait, and so thuds once, not twice.
    if (!landing.IsRunning()) landing = Run(ThudOnLanding());
}

Sequence PickupAndHold::ThudOnLanding() {
    do {
        co_await FrameEnd();
    } while (Position().y > kLandedHeight);
    Sound().PlayOneShot(landSound, Position());
}

void PickupAndHold::OnContactBegin(const Contact& /*contact*/) {
    Sound().PlayOneShot(dropSound, Position());
}

void PickupAndHold::SetHasBody(bool value) {
    if (value) {
        cachedRigidbody->AddRigidbody(Object());
    } else if (const Ref<Rigidbody> body = Get<Rigidbody>()) {
        body->Remove();
    }
}

void PickupAndHold::RemoveCollider() {
    if (myCollider) myCollider->Remove();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PickupAndHold>;
