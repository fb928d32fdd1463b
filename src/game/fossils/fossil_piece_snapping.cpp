// The move that brings a released piece's connector to its partner.

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_piece.h"

namespace Tarnwick {
namespace {

constexpr const char* kSoundSnap = "event:/SFX/Fossil_Snap";
constexpr float kSnapTime = 0.66f;
constexpr float kArrivalDistance = 0.025f;
constexpr float kArrivalAngle = 1;
/// What rises no higher than this above a piece's underside is the floor to it.
constexpr float kFloorTolerance = 0.05f;

}  // namespace

// A search around one of the piece's own connectors can find that connector and its neighbours, so
// they are filtered out.
std::vector<Ref<FossilConnector>> FossilPiece::ForeignConnectors(const std::vector<Ref<Collider>>& colliders) const {
    std::vector<Ref<FossilConnector>> found;
    for (const auto& collider : colliders) {
        const Ref<FossilConnector> connector = collider->Get<FossilConnector>();
        if (connector && !Contains(connectors, connector)) found.push_back(connector);
    }
    return found;
}

std::vector<Ref<FossilConnector>> FossilPiece::ConnectorsNear(const FossilConnector& own, float radius) const {
    return ForeignConnectors(
        Physics().OverlapSphere(own.Position(), radius, LayerMask(Layer(FossilConnector::kLayer))));
}

void FossilPiece::SetConnectorColliders(bool enabled) {
    for (const auto& connector : connectors) {
        if (connector) connector->SetCollider(enabled);
    }
}

// Marks only the nearest connector in reach, and only if both sides agree to connect. The own mark
// is written either way, so it goes out once the partner is out of reach.
void FossilPiece::ShowIfWillSnap() {
    if (!CanSnap()) return;
    for (const auto& own : connectors) {
        if (!own) continue;
        const auto inReach = ConnectorsNear(*own, connectorScanRadius);
        const auto nearest = std::ranges::min_element(
            inReach, {}, [&](Ref<FossilConnector> each) { return Distance(each->Position(), own->Position()); });
        // The test against the end comes first, because with nothing in reach there is no nearest
        // connector to look at.
        const bool willSnap = nearest != inReach.end() && own->WillConnect(**nearest) && (*nearest)->WillConnect(*own);
        if (willSnap) (*nearest)->SetWillSnap(true);
        own->SetWillSnap(willSnap);
    }
}

// Starts a snap for each pair of open connectors in reach; the links themselves are made in Snap,
// once the move is over.
void FossilPiece::MakeConnections() {
    if (!CanSnap()) return;
    for (const auto& own : connectors) {
        if (!own) return Log::Warning(*this, "WARNING! Connector is null on Fossil {}", Name());
        if (!own->IsOpen()) continue;
        for (const auto& theirs : ConnectorsNear(*own, connectorScanRadius)) {
            if (theirs->IsOpen()) ConnectTo(theirs, own);
        }
    }
}

void FossilPiece::ConnectTo(Ref<FossilConnector> theirConnector, Ref<FossilConnector> myConnector) {
    if (OnSlab() || !theirConnector || !myConnector || !theirConnector->WillConnect(*myConnector)) return;
    Run(Snap(theirConnector, myConnector));
}

// Several may run at once, one for each partner in reach. The piece hangs from the pivot of the latest until any ends.
Sequence FossilPiece::Snap(Ref<FossilConnector> theirConnector, Ref<FossilConnector> myConnector) {
    const Ref<SceneObject> pivot = SceneObject::Create("tempObj");
    // Connectors meet face to face, so the pivot starts half a turn away from the piece's own.
    // Once the pivot has taken the partner's rotation, say a yaw of 90 degrees, the own connector
    // looks the opposite way, at 270.
    pivot->SetPose(myConnector->Position(), AngleAxis(180, kUp) * myConnector->Object().Rotation());
    Object().SetParent(pivot);
    // Replaces the state of an earlier snap that may still be running, so contacts are judged
    // against the newest connector and target.
    snap = {.pivot = pivot, .connector = myConnector, .target = theirConnector->GetSnapTarget(), .isSnapping = true};
    DitchVelocity();

    bool linked = false;
    {
        // Runs on each way out of this block, the early return included, and before the wait that
        // follows it. The piece or the pivot may be gone by then, hence the checks.
        const Finally dropPivot([self = Ref<FossilPiece>(this), pivot] {
            if (self) self->EndSnap();
            if (pivot) pivot->Destroy();
        });
        co_await SnapTowards(pivot, theirConnector->Position(), theirConnector->Object().Rotation());
        DitchVelocity();
        if (!theirConnector || !myConnector || theirConnector->Object().IsDying()) co_return;

        const Vec3 gap = theirConnector->Position() - myConnector->Position();
        // The move may have been cut short or run out of time, so the distance that is left
        // decides. A piece that was blocked within the scan radius is still linked.
        linked = Length(gap) < connectorScanRadius;
        if (linked) {
            // Closes the remaining gap while the piece still hangs from the pivot, so the two
            // connectors end up in the same place.
            if (pivot) pivot->SetPosition(pivot->Position() + gap);
            Link(myConnector, theirConnector);
            theirConnector->ShowConnect();
        }
    }

    co_await NextStep();
    if (linked) Validate();
    // Also needed when this snap has failed, as the piece may have been linked by another one.
    RestIfLinked();
    // The connector is tested again because it may have been destroyed during the wait.
    const Ref<FossilPiece> partner = linked && theirConnector ? theirConnector->GetParentFossil() : nullptr;
    if (partner && !partner->BeingUsedByPlayer()) partner->MatchBodyToLinks();
}

// Each step starts from the pose reached so far while the factor grows, so the move speeds up: the
// first step has factor 0 and stays put, and at 0.33 seconds a step covers half of what is left.
// It ends on arrival, on a collision, on an outline, when the pivot is gone or after 0.66 seconds.
Sequence FossilPiece::SnapTowards(Ref<SceneObject> pivot, Vec3 position, Quat rotation) {
    for (float elapsed = 0; elapsed < kSnapTime && !OnSlab() && pivot && !snap.hasCollided; elapsed += Time().Step()) {
        const float factor = elapsed / kSnapTime;
        pivot->SetPose(Lerp(pivot->Position(), position, factor), Lerp(pivot->Rotation(), rotation, factor));
        DitchVelocity();
        // One that was let go right on its partner has yet to turn.
        if (Distance(pivot->Position(), position) < kArrivalDistance &&
            Angle(pivot->Rotation(), rotation) < kArrivalAngle)
            break;
        co_await NextStep();
    }
    // Running out of time counts as an arrival here; only a collision keeps the snap silent.
    if (!snap.hasCollided) Sound().PlayOneShot(kSoundSnap, Position());
}

void FossilPiece::EndSnap() {
    // A player may have lifted it off the pivot meanwhile.
    if (snap.pivot && Object().Parent() == snap.pivot && !Object().IsDying()) Object().SetParent({});
    // With isSnapping cleared, later contacts are ignored by StopSnapIfBlocked.
    snap = {};
}

void FossilPiece::OnContactStay(const Contact& contact) {
    if (contact.other) StopSnapIfBlocked(*contact.other);
}

void FossilPiece::StopSnapIfBlocked(const Collider& obstacle) {
    if (mossy || !snap.isSnapping || !snap.connector || obstacle.IsTrigger()) return;
    // Judged by the position of the other body in the connector's own space, not by the point of
    // contact. What has a negative z there is not in the way.
    const bool isBehind = snap.connector->Object().ToLocal(obstacle.BodyObject()->Position()).z < 0;
    // With the underside of the piece at 1.00, anything whose top is below 1.05 counts as floor.
    const bool isFloor = obstacle.WorldBounds().max.y < myCollider->WorldBounds().min.y + kFloorTolerance;
    // Touching the target is part of arriving, so it must not stop the move.
    if (isBehind || isFloor || (snap.target && obstacle.Object().IsWithin(*snap.target))) return;
    DitchVelocity();
    snap.isSnapping = false;
    // This ends the loop in SnapTowards, after which Snap still measures the gap; clearing
    // isSnapping keeps further contacts from being handled.
    snap.hasCollided = true;
}

}  // namespace Tarnwick
