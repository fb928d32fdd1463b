#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A journal note that lies in a level until a player walks into it.
class JournalEventTrigger : public Component, public ContactListener {
public:
    Ref<SceneObject> notePrefab;
    std::string noteName;
    SceneEvent onNoteCollected;
    SceneEvent onNoteWasAlreadyCollected;  ///< On an earlier visit.

    static void Describe(Description<JournalEventTrigger>& self);
    /// The named notes that still lie in the loaded scenes.
    static int CountUndiscovered();

    /// Its children outlast it by a moment, to play their farewell.
    void UnlockJournalNote(Ref<PlayerBehaviour> player);

private:
    void OnCreate() override { anim = Object().GetInChildren<Animator>(); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Animator> anim;
};

}  // namespace Tarnwick
