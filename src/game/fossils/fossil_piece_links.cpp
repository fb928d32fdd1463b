// The links between pieces, and what they mean for the pieces' bodies.

#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_initializer.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {
namespace {

/// Of the reach of a snap: pieces that were saved while linked lie connector on connector.
constexpr float kRelinkReach = 0.25f;

}  // namespace

// The empty slots are dropped from a copy, since the position of a slot in connectedFossils says
// which connector it belongs to. The copy also lets callers break links while they loop over it.
std::vector<Ref<FossilPiece>> FossilPiece::LinkedPieces() const {
    std::vector<Ref<FossilPiece>> linked = connectedFossils;
    EraseDead(linked);
    return linked;
}

std::vector<std::string> FossilPiece::GetConnectedFossilNames() const {
    std::vector<std::string> names;
    for (const auto& piece : LinkedPieces()) names.push_back(piece->GetInitializer()->GetAssetName());
    return names;
}

// Writes both halves of a link: the partner into this piece's slot, and this piece into the
// partner's through AcceptLink. Both connectors are then marked as connected.
void FossilPiece::Link(Ref<FossilConnector> myConnector, Ref<FossilConnector> theirConnector) {
    const Ref<FossilPiece> partner = theirConnector->GetParentFossil();
    // A connector and its partner share one index in the two lists. The check covers a connector
    // that isn't in the list as well as slots that haven't been made yet.
    if (const int slot = IndexOf(connectors, myConnector); HasIndex(connectedFossils, slot)) {
        connectedFossils[slot] = partner;
    }
    if (partner) partner->AcceptLink(theirConnector, this);
    for (const auto& connector : {theirConnector, myConnector}) connector->SetConnected(true);
    myConnector->ShowConnect();
}

void FossilPiece::AcceptLink(Ref<FossilConnector> connector, Ref<FossilPiece> partner) {
    const int slot = IndexOf(connectors, connector);
    if (connectedFossils.empty()) {
        Log::Warning("Comparing fossils and theirFossil's connectedFossils is zero or hasn't been initialized!");
    } else if (!HasIndex(connectedFossils, slot)) {
        Log::Warning(*this, "Comparing fossils and 'theirFossil' doesn't contain 'theirConnector'");
    } else {
        connectedFossils[slot] = partner;
    }
}

void FossilPiece::GetConnected(Ref<FossilPiece> fossil) {
    if (!mossy) AddUnique(connectedFossils, fossil);
}

void FossilPiece::Validate() {
    if (const auto utility = SkeletonUtility::Instance()) utility->ConvertFossilToSkeleton(this);
}

void FossilPiece::ReconnectOnInitialize() {
    if (IsBuried()) return;
    mySkeletonFossils.clear();
    for (const auto& own : connectors) {
        if (!own) continue;
        // With the default scan radius of 0.2 this looks no further than 0.05, so pieces that
        // merely lie close together are not linked.
        for (const auto& theirs : ConnectorsNear(*own, connectorScanRadius * kRelinkReach)) {
            const Ref<FossilPiece> partner = theirs->GetParentFossil();
            if (!partner || partner->IsBuried() || partner->BeingUsedByPlayer()) continue;
            Link(own, theirs);
            Validate();
        }
    }
    RestIfLinked();
    // Linking has filled slots of the partners too, so they have to give up their bodies as well.
    // This waits until all links are made.
    for (const auto& partner : LinkedPieces()) partner->RestIfLinked();
}

// Unlike MatchBodyToLinks this never gives a body back, and it leaves a held piece alone, because
// dragging needs the body.
void FossilPiece::RestIfLinked() {
    if (SocketCheck() && !BeingUsedByPlayer()) RemoveRigidbody();
}

// Goes by the links alone and doesn't ask whether a player holds the piece; Snap checks that
// before it calls this on a partner.
void FossilPiece::MatchBodyToLinks() {
    if (SocketCheck()) {
        RemoveRigidbody();
    } else {
        ReaddRigidbody();
    }
}

// Takes the piece out of its group and its skeleton, then out of its links. The partners are read
// from the slots, so they must be told before the slots are emptied at the end.
void FossilPiece::BreakConnections() {
    isComplete = false;
    // The list is moved out first, because a member may be this piece itself, and clearing its
    // list would then pull it from under the loop.
    for (const auto& member : std::exchange(mySkeletonFossils, {})) {
        if (!member) continue;
        member->isComplete = false;
        member->mySkeletonFossils.clear();
    }
    BreakSkeleton();
    for (const auto& partner : LinkedPieces()) {
        partner->BreakSkeleton();
        partner->GetDisconnected(this);
    }
    for (const auto& connector : connectors) {
        if (connector) connector->SetConnected(false);
    }
    // This also brings the number of slots back in line with the connectors, which Link relies on
    // to find a slot.
    connectedFossils.assign(connectors.size(), {});
}

void FossilPiece::GetDisconnected(Ref<FossilPiece> fossil) {
    // The loop doesn't stop at the first match, since two pieces may be linked through more than
    // one pair of connectors.
    for (int slot = 0; slot < std::ssize(connectedFossils); ++slot) {
        if (connectedFossils[slot] != fossil) continue;
        connectedFossils[slot] = {};
        if (HasIndex(connectors, slot) && connectors[slot]) connectors[slot]->SetConnected(false);
    }
    // A piece that is being paid out has no collider left to stand on.
    if (!wasSubmitted) MatchBodyToLinks();
}

}  // namespace Tarnwick
