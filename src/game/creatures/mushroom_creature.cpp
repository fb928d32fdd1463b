/*
 * Grows, breaks, bursts and saves one mushroom as a small state machine. Growing, stomping,
 * brushing, damage and loading all go through ChangeState, which drives the animators, the
 * collider, the sounds and the removal by MushroomManager. There are two ways to break: GetStomped
 * lets an adult throw spores and moss first, while OnCrush, which serves sweeps, damage and the
 * elevator check, does without them. Growing and restoring wait in sequences, so both look for
 * Broken again before they change the state.
 */
#include "game/creatures/mushroom_creature.h"

#include "engine/audio/sound.h"
#include "engine/base/record.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/graphics.h"
#include "game/core/loader.h"
#include "game/creatures/mushroom_manager.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/giant_fossil.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/settings_manager.h"

namespace Tarnwick {
namespace {

constexpr int kFramesToRestore = 3;
constexpr float kRootGap = 0.01f;
constexpr float kDeepestDrop = 10;

struct MushroomData {
    std::string parentName;  ///< These two are in the format, and never filled.
    Vec3 parentPos;
    int mushRoomState = static_cast<int>(MushroomState::None);

    static void Describe(Description<MushroomData>& self) {
        self.Field("parentName", &MushroomData::parentName);
        self.Field("parentPos", &MushroomData::parentPos);
        self.Field("mushRoomState", &MushroomData::mushRoomState);
    }

    // Both ends count: 0 is Child and 3 is None, so -1 or 4 is refused before the cast to the
    // enum. This relies on None staying the last state.
    bool HasState() const { return mushRoomState >= 0 && mushRoomState <= static_cast<int>(MushroomState::None); }
};

}  // namespace

void MushroomCreature::Describe(Description<MushroomCreature>& self) {
    self.Base<SaveWithLevel>();
    self.Field("state", &MushroomCreature::state);
    self.Field("myCollider", &MushroomCreature::myCollider);
    self.Field("myAnimator", &MushroomCreature::myAnimator);
    self.Field("myOtherAnimator", &MushroomCreature::myOtherAnimator);
    self.Field("infectFX", &MushroomCreature::infectFX);
    self.Field("timeToAdult", &MushroomCreature::timeToAdult);
    self.Field("maxSporesOnDeath", &MushroomCreature::maxSporesOnDeath);
    self.Field("infectRadius", &MushroomCreature::infectRadius);
    self.Field("destroyDelay", &MushroomCreature::destroyDelay);
    self.Field("scanAround", &MushroomCreature::scanAround);
    self.Field("triggedByLayers", &MushroomCreature::triggedByLayers);
    self.Field("autoSpawn", &MushroomCreature::autoSpawn);
    self.Field("refreshRate", &MushroomCreature::refreshRate);
    self.Field("minDistanceToElevator", &MushroomCreature::minDistanceToElevator);
    self.Field("sweepSensitivity", &MushroomCreature::sweepSensitivity);
    self.Field("audioGrow", &MushroomCreature::audioGrow);
    self.Field("audioDestroy", &MushroomCreature::audioDestroy);
    self.Field("audioBurst", &MushroomCreature::audioBurst);
    self.Operation("Grow", &MushroomCreature::Grow);
}

void MushroomCreature::OnEnable() {
    if (const auto players = PlayerManager::Instance()) {
        Listen(players->OnPlayerSweep, &MushroomCreature::Instance_OnPlayerSweep);
    }
    Listen(SettingsManager::OnQualityLevelChanged, &MushroomCreature::QualityChanged);
    settling = Run(Settle());
}

void MushroomCreature::OnStart() {
    if (autoSpawn) ChangeState(MushroomState::Child);
    ElevatorCheck();
    QualityChanged(Graphics().Quality());
}

void MushroomCreature::ChangeState(MushroomState newState) {
    // Set before the check for a repeat, so even asking for the state it already has lets it be
    // stomped from now on.
    initialized = true;
    if (newState == state) return;
    state = newState;
    myAnimator.SetBool("isAdult", state == MushroomState::Adult);
    myOtherAnimator.SetBool("isAdult", state == MushroomState::Adult);
    myCollider->SetEnabled(state != MushroomState::Broken);

    if (state == MushroomState::Child) {
        // As a trigger it is reported to OnTriggerEnter instead of OnContactBegin, and no later
        // state makes it solid again.
        if (!inElevator && Object().Parent()) myCollider->SetTrigger(true);
        Grow();
    } else if (state == MushroomState::Adult) {
        Sound().PlayOneShot(audioGrow, Position());
    } else if (state == MushroomState::Broken) {
        Sound().PlayOneShot(audioDestroy, Position());
        if (const auto manager = MushroomManager::Instance()) {
            manager->DestroyMushroom(&Object(), destroyDelay);
        } else {
            Object().Destroy(destroyDelay);
        }
    }
}

Sequence MushroomCreature::GrowUp() {
    co_await Seconds(timeToAdult);
    // It may have been broken during the wait and still exist until destroyDelay runs out. Without
    // this check it would turn adult and get its collider back.
    if (state != MushroomState::Broken) ChangeState(MushroomState::Adult);
}

Sequence MushroomCreature::Settle() {
    while (true) {
        // With the collider's lowest point at y 2, the ray starts at 1.99, outside the mushroom's
        // own shape, and reaches down to -8.01. If it meets nothing, the mushroom keeps its
        // height.
        const Vec3 foot = WithY(Position(), myCollider->WorldBounds().min.y - kRootGap);
        const auto ground = Physics().Raycast(foot, -kUp, kDeepestDrop, {scanAround, Triggers::Ignore});
        if (ground) Object().SetPosition(WithY(Position(), ground->point.y));
        co_await Seconds(refreshRate);
    }
}

bool MushroomCreature::CanStompMe(const SceneObject& object) const {
    return Object().Parent().Get() != &object && triggedByLayers.Has(object.GetLayer());
}

void MushroomCreature::OnTriggerEnter(Collider& other) {
    if (!initialized || CrushedByGiant(other.Object())) return;
    if (CanStompMe(other.Object())) GetStomped();
}

void MushroomCreature::OnContactBegin(const Contact& contact) {
    if (!initialized || !contact.other || CrushedByGiant(contact.other->Object())) return;
    if (!CanStompMe(contact.other->Object())) return;
    if (const Ref<Rigidbody> body = contact.other->AttachedBody()) {
        // A piece that treads on it gets moss whatever the mushroom's age, while the moss from
        // SpawnSpores needs an adult.
        if (const Ref<FossilPiece> piece = body->Get<FossilPiece>()) piece->ApplyMoss();
    }
    GetStomped();
}

// Passes over the layers and the Broken state, so the mushroom goes without the delay, sound or
// OnBroken event of an ordinary break. True tells the contact handlers to stop there.
bool MushroomCreature::CrushedByGiant(const SceneObject& other) {
    if (!other.GetInParents<GiantFossil>()) return false;
    // Nothing is left to burst, and the manager finds it gone at its next count.
    maxSporesOnDeath = 0;
    Object().Destroy();
    return true;
}

void MushroomCreature::GetStomped() {
    // Read now, because ChangeState overwrites it below. The spores also leave before that call,
    // while this mushroom still holds its place in the manager's list: with 20 of 20 places taken,
    // none are made.
    const bool bursts = state == MushroomState::Adult;
    if (bursts) {
        SpawnSpores();
        Sound().PlayOneShot(audioBurst, Position());
    }
    myAnimator.SetTrigger(bursts ? "burst" : "break");
    myOtherAnimator.SetTrigger("burst");
    ChangeState(MushroomState::Broken);
}

void MushroomCreature::SpawnSpores() {
    if (!Object().IsActive()) return;
    StopSequences();
    if (const auto manager = MushroomManager::Instance()) {
        for (int spore = 0; spore < maxSporesOnDeath; ++spore) manager->SpawnSpore(Position());
    }
    infectFX->Play();
    const QueryFilter solids{scanAround, Triggers::Ignore};
    for (const Ref<Collider>& near : Physics().OverlapSphere(myCollider->WorldCenter(), infectRadius, solids)) {
        // The piece is sought at the root, so one with several colliders in reach can be given
        // moss more than once in a burst.
        if (const Ref<FossilPiece> piece = near->Object().Root()->Get<FossilPiece>()) piece->ApplyMoss();
    }
}

void MushroomCreature::Instance_OnPlayerSweep(Ref<PlayerBehaviour> player, Vec3 position) {
    // The order matters: a sweep out of reach must not get as far as OnCrush, and the mushroom
    // turns only if this sweep is what broke it.
    if (Distance(position, Position()) < sweepSensitivity && OnCrush()) LookAt(player->Position());
}

bool MushroomCreature::OnCrush() {
    // A further hit during destroyDelay returns false, so callers can tell that it broke nothing.
    if (state == MushroomState::Broken) return false;
    myAnimator.SetTrigger("break");
    myOtherAnimator.SetTrigger("break");
    ChangeState(MushroomState::Broken);
    return true;
}

bool MushroomCreature::OnDamage(float amount, Ref<SceneObject> damager) {
    if (amount <= 0 || !OnCrush()) return false;
    if (damager) LookAt(damager->Position());
    return true;
}

void MushroomCreature::ElevatorCheck() {
    const Ref<Loader> loader = Loader::Instance();
    if (!loader || !loader->GetElevator()) return;
    if (Distance(Position(), loader->GetElevatorPosition()) < minDistanceToElevator) OnCrush();
}

void MushroomCreature::QualityChanged(int level) {
    if (!myOtherAnimator) return;
    myOtherAnimator->Object().SetActive(level != 0);
    // An animator forgets its parameters while it is hidden.
    myOtherAnimator.SetBool("isAdult", state == MushroomState::Adult);
}

std::string MushroomCreature::GetExtraData() {
    MushroomData data;
    data.mushRoomState = static_cast<int>(state);
    return ToJson(data);
}

void MushroomCreature::ProcessExtraData(const std::string& extra) {
    // Starting from None keeps the later ChangeState from dropping a saved Child as a repeat.
    // Growth then begins anew, with the full timeToAdult.
    state = MushroomState::None;
    const auto saved = FromJson<MushroomData>(extra);
    if (saved && saved->HasState()) Run(Restore(static_cast<MushroomState>(saved->mushRoomState)));
}

Sequence MushroomCreature::Restore(MushroomState saved) {
    for (int frame = 0; frame < kFramesToRestore; ++frame) co_await FrameEnd();
    // A break during the wait wins over the save, as when ElevatorCheck breaks it in OnStart.
    if (state != MushroomState::Broken) ChangeState(saved);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MushroomCreature>;
