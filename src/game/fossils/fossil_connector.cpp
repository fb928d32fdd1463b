/*
 * Answers for a connection point on a piece and shows its state. The questions about moss, burial,
 * slab and dragging are passed to the FossilPiece on the direct parent, looked up at each call, so
 * they follow a change of parent. The setters drive the indicator's animator, and OnLateFrame
 * takes back a snap hint that wasn't refreshed.
 */
#include "game/fossils/fossil_connector.h"

#include "engine/physics/collider.h"
#include "game/fossils/small_fossil.h"

namespace Tarnwick {
namespace {

/// Seconds that a hint outlives its last refresh.
constexpr float kWillSnapDuration = 0.01f;

}  // namespace

void FossilConnector::Describe(Description<FossilConnector>& self) {
    self.Field("colliderRadius", &FossilConnector::colliderRadius);
    self.Field("connectionIndicatorPrefab", &FossilConnector::connectionIndicatorPrefab);
    self.Field("connectionAnimator", &FossilConnector::connectionAnimator);
}

void FossilConnector::OnStart() {
    SetupConnectionIndicator();
    myCollider = Get<SphereCollider>();
    // A sphere already on the object keeps its own radius; colliderRadius applies only to one
    // added here.
    if (!myCollider) {
        myCollider = Object().Add<SphereCollider>();
        myCollider->SetRadius(colliderRadius);
    }
    // As a trigger it can be detected but doesn't push other bodies about.
    myCollider->SetTrigger(true);
}

void FossilConnector::SetupConnectionIndicator() {
    // An animator that was assigned beforehand is kept, so no second indicator appears.
    if (!connectionIndicatorPrefab || connectionAnimator) return;
    const Ref<SceneObject> indicator =
        Instantiate(connectionIndicatorPrefab, {Position(), Object().Rotation(), &Object()});
    connectionAnimator = indicator->Get<Animator>();
}

// After the frame hooks, in which a held piece refreshes its hints.
void FossilConnector::OnLateFrame() {
    // A hint given at 5.00 s survives that frame; at 60 frames a second the next comes at about
    // 5.017, past the limit of 5.01, and clears it unless it was given again.
    if (showingWillSnap && Time().Now() > willSnapIndicatorTime + kWillSnapDuration) SetWillSnap(false);
}

Ref<FossilPiece> FossilConnector::GetParentFossil() const {
    const Ref<SceneObject> parent = Object().Parent();
    return parent ? parent->Get<FossilPiece>() : nullptr;
}

// Falls back to the connector itself, so the result is never null.
Ref<SceneObject> FossilConnector::GetSnapTarget() const {
    return GetParentFossil() ? Object().Parent() : &Object();
}

// Like the questions below, this is false for a connector without a piece.
bool FossilConnector::IsMossy() const {
    const Ref<FossilPiece> piece = GetParentFossil();
    return piece && piece->mossy;
}

bool FossilConnector::IsBeingDragged() const {
    const Ref<FossilPiece> piece = GetParentFossil();
    return piece && piece->BeingUsedByPlayer();
}

bool FossilConnector::IsBuried() const {
    const Ref<FossilPiece> piece = GetParentFossil();
    return piece && piece->IsBuried();
}

bool FossilConnector::IsOnSlab() const {
    const Ref<FossilPiece> piece = GetParentFossil();
    return piece && piece->OnSlab();
}

bool FossilConnector::IsBigFossil() const {
    const Ref<FossilPiece> piece = GetParentFossil();
    return piece && piece->IsBig();
}

bool FossilConnector::IsSmallFossil() const {
    return GetParentFossil().As<SmallFossil>() != nullptr;
}

// Only this side's slab counts, so the answer may differ when the two connectors are swapped.
bool FossilConnector::WillConnect(const FossilConnector& other) const {
    return !IsOnSlab() && !IsMossy() && !other.IsMossy() && !IsBuried() && !other.IsBuried();
}

void FossilConnector::SetWillSnap(bool value) {
    connectionAnimator.SetBool("willSnap", value);
    showingWillSnap = value;
    // Only a positive call renews the time; OnLateFrame measures the hint's age from it.
    if (value) willSnapIndicatorTime = Time().Now();
}

void FossilConnector::SetConnected(bool value) {
    connectionAnimator.SetBool("connected", value);
    // A finished link drops the hint at once and doesn't wait for it to run out.
    if (value) SetWillSnap(false);
}

void FossilConnector::SetCollider(bool value) {
    // Until OnStart has found or made the sphere, the call has no effect.
    if (myCollider) myCollider->SetEnabled(value);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilConnector>;
template class Registered<Tarnwick::SchematicConnector>;
