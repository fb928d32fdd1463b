/*
 * Turns a player's step into a note lying in the level into an unlocked journal entry. On start, a
 * note that the save already lists raises its event and removes itself. Otherwise it waits for a
 * player's solid collider, records the note, stops the glints, lets its children go and destroys
 * itself, while the collect animation and a burst play out. The count of waiting notes passes over
 * dying ones, so a note stops counting as soon as it is taken.
 */
#include "game/progression/journal_event_trigger.h"

#include "engine/effects/particle_system.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kFarewellTime = 2;
/// The name of the glints that mark a note from afar.
constexpr std::string_view kGlints = "Particle System";

}  // namespace

void JournalEventTrigger::Describe(Description<JournalEventTrigger>& self) {
    self.Field("notePrefab", &JournalEventTrigger::notePrefab);
    self.Field("noteName", &JournalEventTrigger::noteName);
    self.Field("onNoteCollected", &JournalEventTrigger::onNoteCollected);
    self.Field("onNoteWasAlreadyCollected", &JournalEventTrigger::onNoteWasAlreadyCollected);
}

// Inactive triggers count too, but those without a name or already on their way out don't.
int JournalEventTrigger::CountUndiscovered() {
    const auto isWaiting = [](Ref<JournalEventTrigger> note) {
        return !note->noteName.empty() && !note->Object().IsDying();
    };
    return static_cast<int>(std::ranges::count_if(FindAll<JournalEventTrigger>(Inactive::Include), isWaiting));
}

void JournalEventTrigger::OnStart() {
    if (!PlayerManager::Instance() || !LiveSave().IsJournalNoteUnlocked(noteName)) return;
    onNoteWasAlreadyCollected.Raise();
    Object().Destroy();
}

void JournalEventTrigger::OnTriggerEnter(Collider& other) {
    // Looked up from the root, so a collider anywhere in the player's hierarchy will do.
    const Ref<PlayerBehaviour> player = other.Object().Root()->Get<PlayerBehaviour>();
    // Two players may step in at once.
    if (other.IsTrigger() || !player || Object().IsDying()) return;
    // Must come before the unlock, which detaches the children: a later search below this object
    // would no longer reach an animator among them.
    if (!anim) anim = Object().GetInChildren<Animator>();
    UnlockJournalNote(player);
    if (!anim) return;

    // Runs after Destroy was called on this object, so it counts on the component outliving that
    // call.
    anim->SetTrigger("collect");
    const Ref<SceneObject> burst =
        Instantiate(Resources().Template("NoteCollectFX"), {Position(), Object().Rotation()});
    burst->SetLocalScale(Vec3(1));
    burst->Destroy(kFarewellTime);
}

void JournalEventTrigger::UnlockJournalNote(Ref<PlayerBehaviour> player) {
    if (PlayerManager::Instance()) LiveSave().UnlockJournalNote(noteName, player);
    // Only the first system of that name is stopped; the others play on until their object goes.
    for (const Ref<ParticleSystem>& particles : Object().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        if (particles->Name() != kGlints) continue;
        particles->Stop();
        break;
    }
    if (const auto collider = Get<Collider>()) collider->SetEnabled(false);
    onNoteCollected.Raise();
    // Destroying the parent would take its children along. Detached, each lives on for
    // kFarewellTime, 2 seconds, before its own destruction.
    for (const Ref<SceneObject>& child : Object().Children()) {
        child->SetParent({});
        child->Destroy(kFarewellTime);
    }
    Object().Destroy();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::JournalEventTrigger>;
