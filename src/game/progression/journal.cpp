/*
 * Shows the journal's notes by world and plays the unlocking of a new one. Each time it is enabled
 * it works out locks, totals and labels from the live save, then either selects the slider or runs
 * ShowNewestNote, which turns to the note's page, fades the note in and takes its name off the
 * save's list of new notes. The per-world methods share the table from Sections, which ties a
 * world to its labels and counts. Close ends the visit, also when the pause screen resumes.
 */
#include "game/progression/journal.h"

#include "engine/audio/sound.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_label.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/core/use_text_bank.h"
#include "game/players/player_manager.h"
#include "game/progression/journal_note.h"
#include "game/progression/journal_note_page.h"
#include "game/progression/journal_slider.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/master_event_system.h"
#include "game/ui/pause_screen.h"

namespace Tarnwick {

void Journal::Describe(Description<Journal>& self) {
    self.Field("labelDigsite", &Journal::labelDigsite);
    self.Field("labelMushroom", &Journal::labelMushroom);
    self.Field("labelLava", &Journal::labelLava);
    self.Field("labelAbyss", &Journal::labelAbyss);
    self.Field("noteCountDigsite", &Journal::noteCountDigsite);
    self.Field("noteCountMushroom", &Journal::noteCountMushroom);
    self.Field("noteCountLava", &Journal::noteCountLava);
    self.Field("noteCountAbyss", &Journal::noteCountAbyss);
    self.Field("numDigsite", &Journal::numDigsite);
    self.Field("numMushroom", &Journal::numMushroom);
    self.Field("numLava", &Journal::numLava);
    self.Field("numAbyss", &Journal::numAbyss);
    self.Field("scoreBookmarkButton", &Journal::scoreBookmarkButton);
    self.Field("journalMain", &Journal::journalMain);
    self.Field("unlockAnimation", &Journal::unlockAnimation);
    self.Field("journalSlider", &Journal::journalSlider);
    self.Field("skipNoteUnlockButton", &Journal::skipNoteUnlockButton);
    self.Field("noteUnlockFadeTime", &Journal::noteUnlockFadeTime);
    self.Field("noteUnlockShowTime", &Journal::noteUnlockShowTime);
    self.Field("onClosed", &Journal::onClosed);
    self.Operation("Close", &Journal::Close);
    self.Operation("OnButtonSkipNoteUnlock", &Journal::OnButtonSkipNoteUnlock);
}

void Journal::OnCreate() {
    Singleton::OnCreate();
    PauseScreen::OnResume.Subscribe(this, [this] { Close(); });
}

void Journal::OnEnable() {
    // Hidden while the journal is open; Close brings it back.
    journalMain->SetActive(false);
    skipNoteUnlockButton->Object().SetActive(false);
    SetLockedWorlds();
    // Must run before the labels are set, as they print the counts it stores.
    CalculateWorldNoteTotals();
    SetJournalSectionLabels();
    scoreBookmarkButton->SetActive(LiveSave().lastLevelComplete);
    if (LiveSave().newJournalNotes.empty()) {
        MasterEventSystem::Instance()->SetSelected(&journalSlider->Object());
    } else {
        ShowNoteUnlocks();
    }
    OnJournalOpen.Raise();
}

void Journal::Close() {
    // Resuming calls this whether or not the journal is open, and a closed one must not raise
    // onClosed again.
    if (!Object().IsActiveSelf()) return;
    Object().SetActive(false);
    journalMain->SetActive(true);
    onClosed.Raise();
}

std::vector<Ref<JournalNote>> Journal::Notes() const {
    // Without the inactive ones, notes that are switched off would be missing from the totals and
    // from UnlockAllNotes.
    return Object().GetAllInChildren<JournalNote>(Inactive::Include);
}

// The table is built anew at each call, so a count lasts only because a section's unlocked refers
// to the journal's own member: CalculateWorldNoteTotals assigns through it, and the labels and
// IsWorldComplete read it from a later table.
std::array<Journal::Section, 4> Journal::Sections() {
    return {{
        {World::DigSite, labelDigsite, noteCountDigsite, numDigsite, unlockedDigsite},
        {World::Mushroom, labelMushroom, noteCountMushroom, numMushroom, unlockedMushroom},
        {World::Lava, labelLava, noteCountLava, numLava, unlockedLava},
        {World::Abyss, labelAbyss, noteCountAbyss, numAbyss, unlockedAbyss},
    }};
}

void Journal::CalculateWorldNoteTotals() {
    const std::vector<Ref<JournalNote>> notes = Notes();
    for (const Section& section : Sections()) {
        const auto counts = [&](Ref<JournalNote> note) {
            return note->worldType == section.worldType && note->IsUnlocked();
        };
        section.unlocked = static_cast<int>(std::ranges::count_if(notes, counts));
    }
}

bool Journal::IsWorldComplete(World world) {
    const auto sections = Sections();
    const auto section = std::ranges::find(sections, world, &Section::worldType);
    // A world without a section counts as complete. For the others the answer is as fresh as the
    // last CalculateWorldNoteTotals, which runs when the journal is enabled.
    return section == sections.end() || section->unlocked == section->total;
}

void Journal::SetLockedWorlds() {
    // A world that the campaign lacks stays locked.
    for (const Section& section : Sections()) SetWorldLocked(section.worldType, true);
    int levelsBefore = 0;
    for (const WorldMapProperties& world : Loader::Instance()->levelSet->worlds) {
        // A world opens once the progress reaches the number of levels in the worlds listed before
        // it, so their order matters. With worlds of 5, 4 and 6 levels and a progress of 5, the
        // first two are open, since 5 is below neither 0 nor 5, and the third is locked, since 5
        // is below 9.
        SetWorldLocked(world.worldType, LiveSave().levelProgress < levelsBefore);
        levelsBefore += static_cast<int>(world.levels.size());
    }
}

void Journal::SetWorldLocked(World world, bool isLocked) {
    const auto sections = Sections();
    const auto section = std::ranges::find(sections, world, &Section::worldType);
    if (section == sections.end()) return;
    const Ref<UseTextBank> title = section->label->Get<UseTextBank>();
    // Set before the text, so that RefreshText already finds the override lifted when a world is
    // open.
    title->overrideText = isLocked;
    isLocked ? section->label->SetText("???") : title->RefreshText();
    section->label->align[0] = isLocked ? 0.5f : 0;
    section->noteCount->Object().SetActive(!isLocked);
}

void Journal::SetJournalSectionLabels() {
    for (const Section& each : Sections()) each.noteCount->text = fmt::format("{}/{}", each.unlocked, each.total);
}

void Journal::ShowNoteUnlocks() {
    // Keeps a running unlock from being started twice, and ShowNewestNote from calling back() on
    // an empty list.
    if (IsShowingUnlock() || LiveSave().newJournalNotes.empty()) return;
    MasterEventSystem::Instance()->ClearSelected();
    showingUnlock = Run(ShowNewestNote());
}

Sequence Journal::ShowNewestNote() {
    // A copy, since the name is needed again after several waits, during which the list may
    // change. Only the last entry is shown: with "a" and "b" waiting, this run shows "b" and
    // leaves "a" for another.
    const std::string name = LiveSave().newJournalNotes.back();
    const Ref<MasterEventSystem> menus = MasterEventSystem::Instance();
    journalSlider->Object().SetActive(true);
    co_await FrameEnd();
    menus->ClearSelected();

    const Ref<JournalNote> note = journalSlider->FindNoteToShow(name);
    if (note) {
        const Ref<JournalNotePage> page = journalSlider->GetPageOfJournalNote(note);
        journalSlider->SetPageTo(page);
        co_await AwaitPageTurn(note, page);
        skipNoteUnlockButton->Object().SetActive(true);
        menus->SetSelected(&skipNoteUnlockButton->Object());
        co_await DrawIn(note);
        skipNoteUnlockButton->Object().SetActive(false);
    }
    if (const auto hud = GameUIManager::Instance()) hud->ShowedJournalOnPause();
    // Erased even if the slider found no such note; otherwise the name would come up again at the
    // next opening and hold back those before it.
    std::erase(LiveSave().newJournalNotes, name);
    journalSlider->EnsurePageIsShown();
    menus->SetSelected(&journalSlider->Object());
}

Sequence Journal::AwaitPageTurn(Ref<JournalNote> note, Ref<JournalNotePage> page) {
    note->Object().SetActive(true);
    // Faded before the page has turned, so that the note isn't seen in full ahead of DrawIn.
    note->GoFaded();
    co_await FrameEnd();
    // Counted in real time, as the pause screen may have stopped the game's. A fadeTime of 0.25
    // makes this half a second.
    co_await RealSeconds(2 * page->fadeTime);
}

Sequence Journal::DrawIn(Ref<JournalNote> note) {
    // Cleared for each note, or a skip left over from the one before would end both waits at once.
    skipNoteUnlock = false;
    // Runs alongside the waits below, and the handle lets a skip cut it short.
    const SequenceHandle fading = note->Run(note->FadeIn(noteUnlockFadeTime));
    unlockAnimation->Get<Widget>()->SetCanvasPosition(note->Get<Widget>()->CanvasPosition());
    unlockAnimation.SetTrigger("appear");
    Sound().PlayOneShot("event:/UI/Journal_Drawing", Sound().ListenerPosition());

    co_await WaitUnlessSkipped(noteUnlockFadeTime);
    if (skipNoteUnlock) unlockAnimation.SetTrigger("stop");
    // Stopped before the note is set active, so that a fade cut short by a skip can't go on
    // changing it.
    fading.Stop();
    note->SetNoteActive(true);
    // The flag isn't cleared in between, so one skip ends this wait too.
    co_await WaitUnlessSkipped(noteUnlockShowTime);
}

Sequence Journal::WaitUnlessSkipped(float seconds) {
    // Looks at the flag once a frame. Because the comparison includes equality, a wait of 0
    // seconds still lasts one frame unless it is skipped.
    for (float time = 0; time <= seconds && !skipNoteUnlock; time += Time().RealDelta()) co_await FrameEnd();
}

void Journal::UnlockAllNotes() {
    // Changes the save only; the totals and labels on show catch up when the journal is next
    // enabled.
    for (const Ref<JournalNote>& note : Notes()) LiveSave().UnlockJournalNote(note->noteName, {});
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Journal>;
