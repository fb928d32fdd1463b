// A piece's life from creation to destruction, and the keeping of its body.

#include "game/fossils/fossil_piece.h"

#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/loader.h"
#include "game/fossils/big_fossil.h"
#include "game/fossils/fossil_broken.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_initializer.h"
#include "game/fossils/fossil_visuals.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

// Seconds after its first frame in which a new piece can't be destroyed yet.
constexpr float kImmunityTime = 0.5f;
// A loose piece below this height counts as fallen out of the level.
constexpr float kKillY = -1;
constexpr int kFramesOfBodyDelay = 3;

}  // namespace

void FossilPiece::Describe(Description<FossilPiece>& self) {
    self.Field("myCollider", &FossilPiece::myCollider);
    self.Field("myRigidbody", &FossilPiece::myRigidbody);
    self.Field("fossilVisuals", &FossilPiece::fossilVisuals);
    self.Field("myAnimator", &FossilPiece::myAnimator);
    self.Field("damageFxPrefab", &FossilPiece::damageFxPrefab);
    self.Field("brokenPrefab", &FossilPiece::brokenPrefab);
    self.Field("placementSize", &FossilPiece::placementSize);
    self.Field("symmetrical", &FossilPiece::symmetrical);
    self.Field("scoreValue", &FossilPiece::scoreValue);
    self.Field("fossilTags", &FossilPiece::fossilTags);
    self.Field("connectorScanRadius", &FossilPiece::connectorScanRadius);
    self.Field("mossGrowTime", &FossilPiece::mossGrowTime);
    self.Field("fxOffset", &FossilPiece::fxOffset);
    self.Field("myProperties", &FossilPiece::myProperties);
    self.Operation("Exploded", &FossilPiece::Exploded);
}

void FossilPiece::OnCreate() {
    if (!myCollider) myCollider = Get<Collider>();
    // The copy of the body is taken here, before OnStart may remove the body, so that
    // ReaddRigidbody has something to rebuild from.
    CacheRigidbody();
    UpdateVisuals(true);
}

void FossilPiece::OnEnable() {
    if (const auto players = PlayerManager::Instance()) Listen(players->OnPlayerSweep, &FossilPiece::HandlePlayerSweep);
}

void FossilPiece::OnStart() {
    const bool inPlay = Loader::IsInPlay();
    const Ref<Loader> loader = Loader::Instance();
    // Lab acts as "not chosen yet" here: such a piece takes the world of the current level. This
    // comes before the skin is shown.
    if (loader && myProperties.worldType == World::Lab) myProperties.worldType = loader->currentWorldType;
    if (fossilVisuals) fossilVisuals->ShowWorldSkin();
    // Outside play the piece is only a picture: it gets no body, no connector list and no Awaken.
    if (!inPlay) return RemoveRigidbody();

    SetupAudio();
    connectors = Object().GetAllInChildren<FossilConnector>();
    for (const auto& connector : connectors) connector->Object().SetLayer(FossilConnector::kLayer);
    // One empty slot for each connector, ready before Awaken makes the links.
    connectedFossils.assign(connectors.size(), {});
    Run(Awaken());
}

// Waits until every piece that was made in this frame has its connectors.
Sequence FossilPiece::Awaken() {
    co_await FrameEnd();
    if (myCollider) myCollider->SetEnabled(true);
    if (damageFxPrefab) {
        const Ref<SceneObject> effect = Instantiate(damageFxPrefab, {.parent = &Object()});
        // Resets the pose and scale, so the effect sits exactly on the piece whatever the prefab
        // had.
        effect->SetLocalPose({}, {}, Vec3(1));
        damageFx = effect->GetInChildren<ParticleSystem>();
    }
    // Comes after the wait, since it needs the connector lists of the other pieces as well.
    ReconnectOnInitialize();
    for (const auto& connector : connectors) {
        // A connector may have been destroyed since OnStart listed it, as a SchematicConnector
        // does to itself.
        if (connector) connector->SetVisible(true);
    }

    co_await Seconds(kImmunityTime);
    // Set only now, so that whatever happens while the level settles doesn't break the piece.
    destructable = true;
}

void FossilPiece::OnStep() {
    // At exactly -1 it hasn't fallen yet, at -1.01 it has. A piece with a parent is carried by
    // something else and is left alone.
    if (Position().y >= kKillY || Object().Parent()) return;
    const Ref<Loader> loader = Loader::Instance();
    // A level that is still loading, a missing body or a disabled collider means that the height
    // isn't the result of a fall.
    if (loader && !loader->loading && ConnectRigidbody() && myCollider && myCollider->IsEnabled()) OnFall();
}

void FossilPiece::OnFrame() {
    if (BeingUsedByPlayer()) {
        // Repeated every frame while held, because a connector drops its hint soon after the last
        // refresh.
        ShowIfWillSnap();
    } else {
        Straighten();
    }
}

void FossilPiece::OnDisable() {
    // A disabled piece must not go on holding its neighbours by joints.
    BreakJointConnections();
}

void FossilPiece::OnDestroy() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Without a player manager nobody is told and no links are undone here.
    if (!players) return;
    // Raised first, while the skeleton and the joints are still in place for the listeners.
    OnFossilDestroyed.Raise(this);
    if (mySkeleton) BreakSkeleton();
    // A piece destroyed in a player's hands still has to end the grab.
    if (!attachedPlayers.empty()) players->FossilGrabbed(false);
    BreakJointConnections();
}

void FossilPiece::UpdateVisuals(bool instant) {
    if (fossilVisuals) {
        // Cracks show the durability lost: a maximum of 3 with 1 left gives crack level 2.
        fossilVisuals->SetCrackVisuals(RoundToInt(myProperties.maxDurability - myProperties.currentDurability),
                                       instant);
        fossilVisuals->SetDirtVisuals(RoundToInt(myProperties.currentDirtiness), instant);
    }
    // Moss is only ever applied here; an amount of zero doesn't remove what is showing.
    if (myProperties.mossAmount > 0) ApplyMoss();
}

void FossilPiece::SetWorldType(World worldType) {
    // Only a warning, the value is still set. If OnStart hasn't run yet, it will replace Lab with
    // the level's world.
    if (worldType == World::Lab) Log::Warning(*this, "Are you sure you want to set {}'s world type to Lab?", Name());
    myProperties.worldType = worldType;
    if (fossilVisuals) fossilVisuals->ShowWorldSkin();
}

Ref<FossilInitializer> FossilPiece::GetInitializer() const {
    return Get<FossilInitializer>();
}

bool FossilPiece::IsBig() const {
    return Get<BigFossil>() != nullptr;
}

bool FossilPiece::IsBuried() const {
    const Ref<BigFossil> big = Get<BigFossil>();
    // A piece without the BigFossil companion is never buried.
    return big && big->buried;
}

// The elevator takes bodies away and gives new ones, so the reference may have gone stale.
bool FossilPiece::ConnectRigidbody() {
    if (!myRigidbody) myRigidbody = Get<Rigidbody>();
    return myRigidbody != nullptr;
}

void FossilPiece::CacheRigidbody() {
    if (!ConnectRigidbody()) return;
    // Runs before the mass and the copy are taken, so both record the body as it is after the
    // reset.
    OnLockReset();
    normalMass = myRigidbody->mass;
    cachedRigidbody = CachedRigidbody(myRigidbody);
}

void FossilPiece::ReaddRigidbody() {
    // Does nothing if there is a body already, so it can be called repeatedly, or if none was ever
    // copied.
    if (ConnectRigidbody() || !cachedRigidbody) return;
    myRigidbody = cachedRigidbody->AddRigidbody(Object());
    // The new body always starts free, whatever the copy held. BigFossil sets the flag again right
    // after its own call.
    myRigidbody->isKinematic = false;
}

void FossilPiece::RemoveRigidbody() {
    if (ConnectRigidbody()) myRigidbody->Remove();
    // Cleared at once, so that nothing uses the removed body. The cached copy stays for
    // ReaddRigidbody.
    myRigidbody = {};
}

void FossilPiece::SetRigidbody(bool active) {
    if (active) {
        ReaddRigidbody();
    } else if (!cachedRigidbody) {
        CacheRigidbody();
    }
}

void FossilPiece::SetRigidbodyDelayed(bool active) {
    Run(SetRigidbodyLater(active));
}

Sequence FossilPiece::SetRigidbodyLater(bool active) {
    // Lets three frame ends pass before the change is made.
    for (int frame = 0; frame < kFramesOfBodyDelay; ++frame) co_await FrameEnd();
    SetRigidbody(active);
}

void FossilPiece::SetCollider(bool active) {
    if (myCollider) {
        myCollider->SetEnabled(active);
    } else {
        Log::Info(*this, "{} has no Collider!", Name());
    }
}

void FossilPiece::MakeNonInteractive() {
    SetRigidbody(false);
    SetCollider(false);
}

void FossilPiece::DitchVelocity() {
    if (!ConnectRigidbody()) return;
    // Both are zeroed, otherwise the piece would stop moving but go on spinning.
    myRigidbody->velocity = {};
    myRigidbody->angularVelocity = {};
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilPiece>;
