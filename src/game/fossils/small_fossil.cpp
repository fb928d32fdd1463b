/*
 * Lets a player lift a fossil piece, carry it in front and put it down again. OnPickup detaches
 * the piece from its connections, slab and template, takes its rigidbody away and parents it to
 * the player. OnDrop gives the piece back its body and layers, then looks for connectors at once
 * and for a matching template at the end of the frame. isHeld and liftingPlayer carry the state
 * between the two, and OnDestroy closes a carry that never got its drop.
 */
#include "game/fossils/small_fossil.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_visuals.h"
#include "game/fossils/schematic_door_template.h"
#include "game/items/carrying.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kGroundClearance = 0.1f;
/// Of the column over its footprint in which it looks for connectors.
constexpr float kSearchHeight = 2.4f;

}  // namespace

void SmallFossil::Describe(Description<SmallFossil>& self) {
    self.Base<FossilPiece>();
    self.Field("disableOnCarry", &SmallFossil::disableOnCarry);
    self.Field("disableObjectsOnCarry", &SmallFossil::disableObjectsOnCarry);
    self.Field("snapToPlayer", &SmallFossil::snapToPlayer);
    self.Field("turnPlayerOnPickup", &SmallFossil::turnPlayerOnPickup);
    self.Field("carryOffsetRotation", &SmallFossil::carryOffsetRotation);
    self.Field("visualCarryHeight", &SmallFossil::visualCarryHeight);
    self.Field("pickupRange", &SmallFossil::pickupRange);
    self.Field("playerMovementPenalty", &SmallFossil::playerMovementPenalty);
}

void SmallFossil::OnCreate() {
    FossilPiece::OnCreate();
    // Remembered before a pickup can change it, as OnDrop restores the layer from here.
    layer = Object().GetLayer();
    colliderDepth = HalfDepth(Object(), *myCollider) * Object().LocalScale().z;
}

void SmallFossil::OnDestroy() {
    // Set first, so that an OnDrop arriving later returns at once and listeners aren't told twice.
    destroyed = true;
    LeaveTemplate();
    if (!isHeld || !liftingPlayer) return;
    UnburdenCarrier();
    OnDropped.Raise(std::exchange(liftingPlayer, {}));
    if (const auto players = PlayerManager::Instance()) players->FossilGrabbed(false);
}

bool SmallFossil::OnPickup(Ref<PlayerBehaviour> player) {
    const Vec3 size = myCollider->WorldBounds().Size();
    // The mean of width and depth, stretched by pickupRange: a piece 1 by 2 with 0.1 gives 1.5 *
    // 1.1 = 1.65. Height is left out of the distance.
    const float reach = (size.x + size.z) / 2 * (pickupRange + 1);
    if (isHeld || Length(WithY(player->Position() - Position(), 0)) > reach) return false;

    LeaveTemplate();
    SetOnSlab({}, false);
    BreakConnections();
    isHeld = true;
    liftingPlayer = player;
    RemoveRigidbody();
    SetLayers("HeldObject");
    if (playerMovementPenalty > 0) player->SetMovementPenalty(playerMovementPenalty);
    if (turnPlayerOnPickup) player->Object().LookAt(WithY(Position(), player->Position().y));
    GoToCarryPosition();
    SwitchAll(disableOnCarry, disableObjectsOnCarry, false);

    OnPickedUp.Raise(player);
    PlayerManager::Instance()->FossilGrabbed(true);
    return true;
}

// The offset is set in the player's own space, so the piece hangs under the player first and goes
// to frontCheckTransform afterwards. Its half depth plus the player's radius keeps it clear of the
// body: 0.5 and 0.3 put its middle 0.8 ahead.
void SmallFossil::GoToCarryPosition() {
    Object().SetParent(&liftingPlayer->Object());
    if (snapToPlayer) Object().SetLocalEuler(carryOffsetRotation);
    const float aboveUnderside = HeightAboveUnderside(Object(), *myCollider);
    Object().SetLocalPosition(
        {0, aboveUnderside + kGroundClearance, colliderDepth + liftingPlayer->myCollider->Radius()});
    Object().SetParent(liftingPlayer->frontCheckTransform);
    const Ref<SceneObject> look = Object().Child(0);
    look->SetLocalPosition(WithY(look->LocalPosition(), visualCarryHeight));
}

void SmallFossil::OnDrop(Ref<PlayerBehaviour> /*player*/) {
    if (destroyed || !isHeld) return;
    // Cleared this early because MakeConnections and ScanForTemplates both give up while the piece
    // is held.
    isHeld = false;
    UnburdenCarrier();
    Object().SetParent({});
    if (liftingPlayer) BackOutOfWall(Object(), *myCollider, colliderDepth, liftingPlayer->Position());
    Object().Child(0)->SetLocalPosition({});
    SetLayers(layer);
    SwitchAll(disableOnCarry, disableObjectsOnCarry, true);
    ReaddRigidbody();

    OnDropped.Raise(std::exchange(liftingPlayer, {}));
    MakeConnections();
    if (const auto players = PlayerManager::Instance()) players->FossilGrabbed(false);
    Run(ScanForTemplates());
}

void SmallFossil::UnburdenCarrier() {
    // Tests the same penalty as OnPickup, so a piece that set none doesn't clear one.
    if (liftingPlayer && playerMovementPenalty > 0) liftingPlayer->ClearMovementPenalty();
}

void SmallFossil::SetLayers(Layer value) {
    Object().SetLayer(value);
    myCollider->Object().SetLayer(value);
}

void SmallFossil::MakeConnections() {
    if (mossy || isHeld || connectors.empty()) return;
    const Ref<FossilConnector> first = connectors.front();
    // Half sizes: centred at height 1.2 and reaching 1.2 up and down, the column spans 0 to 2.4.
    const Vec3 halfColumn(placementSize.x, kSearchHeight / 2, placementSize.y);
    auto inColumn = ForeignConnectors(Physics().OverlapBox(
        WithY(Position(), halfColumn.y), halfColumn, Object().Rotation(), LayerMask(Layer(FossilConnector::kLayer))));

    for (const auto& own : connectors) {
        const auto inReach = ConnectorsNear(*own, connectorScanRadius);
        const auto partner = std::ranges::find_if(inReach, &FossilConnector::IsOpen);
        if (partner != inReach.end()) ConnectTo(*partner, own);
    }
    // The latest snap is the one that moves the piece, so the nearest comes last.
    std::ranges::stable_sort(inColumn, std::greater(),
                             [&](Ref<FossilConnector> each) { return Distance(each->Position(), first->Position()); });
    for (const auto& theirs : inColumn) {
        // Asked again here, because a connection made above may have closed a connector found
        // earlier.
        if (theirs->IsOpen()) ConnectTo(theirs, first);
    }
}

Sequence SmallFossil::ScanForTemplates() {
    co_await FrameEnd();
    // The player may have picked the piece up again before the frame ended.
    if (isHeld) co_return;
    const Bounds bounds = myCollider->WorldBounds();
    // A quarter of the size as half extent covers only the middle half: a piece 2 wide searches 1
    // wide, so an outline that its edge merely brushes isn't found.
    const auto below =
        Physics().OverlapBox(WithY(bounds.Center(), 0), bounds.Size() / 4.0f, Object().Rotation(), LayerMask(Layer()));
    for (const auto& collider : below) {
        const Ref<SchematicDoorTemplate> outline = collider->Get<SchematicDoorTemplate>();
        // Compared by name, so any piece named like the desired one fits.
        if (!outline || !outline->desiredPiece || outline->desiredPiece->Name() != Name()) continue;
        myTemplate = outline;
        Object().SetPose(outline->Position(), outline->Object().Rotation());
        outline->AddOverlapFossil(this);
        break;
    }
}

void SmallFossil::LeaveTemplate() {
    // Emptying myTemplate first means that a second call does nothing.
    if (const auto outline = std::exchange(myTemplate, {})) outline->RemoveOverlapFossil(this);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SmallFossil>;
