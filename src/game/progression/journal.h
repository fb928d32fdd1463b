#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "game/core/singleton.h"

namespace Engine {
class Button;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

class JournalNote;
class JournalNotePage;
class JournalSlider;

/// The book behind the pause menu, with the notes of the earlier expedition. It is open while its object is active.
class Journal : public Singleton<Journal> {
public:
    static inline Event<> OnJournalOpen;

    // Each world's line in the contents, and how many notes it has. The titles have a `UseTextBank`.
    Ref<TextLabel> labelDigsite, labelMushroom, labelLava, labelAbyss;
    Ref<TextLabel> noteCountDigsite, noteCountMushroom, noteCountLava, noteCountAbyss;
    int numDigsite = 0, numMushroom = 0, numLava = 0, numAbyss = 0;

    Ref<SceneObject> scoreBookmarkButton;
    Ref<SceneObject> journalMain;  ///< The menu that it opens in place of.
    AnimatorRef unlockAnimation;
    Ref<JournalSlider> journalSlider;
    Ref<Button> skipNoteUnlockButton;
    float noteUnlockFadeTime = 1;  ///< Real seconds, like the next.
    float noteUnlockShowTime = 1;
    SceneEvent onClosed;

    static void Describe(Description<Journal>& self);
    /// Open or closed; none before the first level.
    static Ref<Journal> Find() { return FindFirst<Journal>(Inactive::Include); }

    void Close();

    std::vector<Ref<JournalNote>> Notes() const;
    void CalculateWorldNoteTotals();
    /// By the last count. A world without notes is complete.
    bool IsWorldComplete(World world);
    void SetLockedWorlds();
    void SetWorldLocked(World world, bool isLocked);
    void SetJournalSectionLabels();

    /// Turns to the newest new note and draws it in.
    void ShowNoteUnlocks();
    bool IsShowingUnlock() const { return showingUnlock.IsRunning(); }
    void OnButtonSkipNoteUnlock() { skipNoteUnlock = true; }
    /// Keeps the note locked until its page has faded in.
    Sequence AwaitPageTurn(Ref<JournalNote> note, Ref<JournalNotePage> page);
    /// Fades the note in under the pencil and lets it be admired, unless that is skipped.
    Sequence DrawIn(Ref<JournalNote> note);

    // For developers

    void UnlockAllNotes();

private:
    /// The fields of one world.
    struct Section {
        World worldType;
        Ref<TextLabel> label;
        Ref<TextLabel> noteCount;
        int total;
        int& unlocked;
    };

    void OnCreate() override;
    void OnEnable() override;

    std::array<Section, 4> Sections();
    Sequence ShowNewestNote();
    Sequence WaitUnlessSkipped(float seconds);

    int unlockedDigsite = 0, unlockedMushroom = 0, unlockedLava = 0, unlockedAbyss = 0;
    bool skipNoteUnlock = false;
    SequenceHandle showingUnlock;
};

}  // namespace Tarnwick
