/*
 * Keeps the slider's handle, the book's animation and the visible page in step, then has the new
 * notes of that page drawn in. A change of the slider passes through SliderChanged, which bars the
 * last page until the game is finished, to TurnTo for sound and animation and OpenAt for the pages
 * themselves. previousPageNumber is the shared state: it gives the direction of leafing and says
 * whether any page is open. Names of new notes stay in the save until their drawing has finished.
 */
#include "game/progression/journal_slider.h"

#include "engine/audio/sound.h"
#include "engine/widgets/slider.h"
#include "game/players/player_manager.h"
#include "game/progression/journal.h"
#include "game/progression/journal_note.h"
#include "game/progression/journal_note_page.h"
#include "game/ui/cutout_animation_interface.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {
namespace {

constexpr float kLeafingSpeed = 2;

}  // namespace

void JournalSlider::Describe(Description<JournalSlider>& self) {
    self.Field("bookAnimation", &JournalSlider::bookAnimation);
    self.Field("onPageLeft", &JournalSlider::onPageLeft);
    self.Field("onPageRight", &JournalSlider::onPageRight);
    self.Field("animClipPageRight", &JournalSlider::animClipPageRight);
    self.Field("animClipPageLeft", &JournalSlider::animClipPageLeft);
    self.Field("pageLeftDelay", &JournalSlider::pageLeftDelay);
    self.Field("pageRightDelay", &JournalSlider::pageRightDelay);
    self.Field("notePages", &JournalSlider::notePages);
    self.Field("audioPageTurn", &JournalSlider::audioPageTurn);
    self.Operation("SliderChanged", &JournalSlider::SliderChanged);
    self.Operation("SetPageTo", &JournalSlider::SetPageTo);
}

void JournalSlider::OnCreate() {
    mySlider = Get<Slider>();
    // Pages count from 0, so six pages give a slider that runs from 0 to 5.
    mySlider->SetMaxValue(static_cast<float>(std::ssize(notePages) - 1));
}

void JournalSlider::OnEnable() {
    HideAllPages();
    const Ref<GameUIManager> hud = GameUIManager::Instance();
    // With new notes waiting and the pause screen set to show the journal, no page is opened here,
    // as the choice falls to whatever shows the newest note. Without a HUD the slider's own page
    // opens.
    const bool journalPicksPage = hud && hud->PauseShouldShowJournal() && !LiveSave().newJournalNotes.empty();
    if (!journalPicksPage) EnsurePageIsShown();
}

void JournalSlider::OnDisable() {
    // Takes back the leafing speed that TurnTo set, which would otherwise stay on the animation.
    if (bookAnimation) bookAnimation->SetSpeed(1);
}

void JournalSlider::HideAllPages() {
    for (const Ref<JournalNotePage>& page : notePages) page->HideFast();
    // Forgetting the page makes the next turn count as one to the right, since every index is
    // above -1.
    previousPageNumber = kNoPage;
}

void JournalSlider::EnsurePageIsShown() {
    if (previousPageNumber == kNoPage) SliderChanged(mySlider->GetValue());
}

void JournalSlider::SliderChanged(float newValue) {
    // Setting the handle from code can report a change as well; without this guard that would turn
    // the page again.
    if (isMovingHandle) return;
    // With six pages the limit is 4 before the last level is complete and 5 after.
    const float lastOpenPage = mySlider->MaxValue() - (LiveSave().lastLevelComplete ? 0 : 1);
    if (newValue <= lastOpenPage) return TurnTo(static_cast<int>(std::max(newValue, 0.0f)));
    // A barred page sends the handle back to the open one, or opens the first page if there is
    // none.
    previousPageNumber == kNoPage ? TurnTo(0) : MoveHandleTo(previousPageNumber);
}

void JournalSlider::SetPageTo(Ref<JournalNotePage> notePage) {
    mySlider->Object().SetActive(true);
    const auto found = std::ranges::find(notePages, notePage);
    if (found == notePages.end()) return;
    const int page = static_cast<int>(found - notePages.begin());
    // A handle already at the page opens it without sound or leafing. Otherwise the request takes
    // the slider's route, with its limit on the last page.
    page == RoundToInt(mySlider->GetValue()) ? OpenAt(page) : SliderChanged(static_cast<float>(page));
}

void JournalSlider::TurnTo(int page) {
    Sound().PlayOneShot(audioPageTurn, Position());
    bookAnimation->SetSpeed(kLeafingSpeed);
    // Turning to the page that is already open raises no event and plays no clip, only the sound.
    if (page > previousPageNumber) {
        onPageRight.Raise();
        bookAnimation->PlayAnimation(animClipPageRight, pageRightDelay);
    } else if (page < previousPageNumber) {
        onPageLeft.Raise();
        bookAnimation->PlayAnimation(animClipPageLeft, pageLeftDelay);
    }
    // Also puts a handle that stopped between two pages onto the whole number.
    MoveHandleTo(page);
    OpenAt(page);
}

void JournalSlider::OpenAt(int page) {
    // An index out of range throws here, before any page has changed.
    const Ref<JournalNotePage> open = notePages.at(page);
    for (const Ref<JournalNotePage>& each : notePages) each == open ? each->Show() : each->Hide();
    previousPageNumber = page;
    // Only one run may draw notes at a time, and it belongs to the page that is now open.
    showingNewNotes.Stop();
    showingNewNotes = Run(ShowNewNotes(open));
}

void JournalSlider::MoveHandleTo(int page) {
    isMovingHandle = true;
    mySlider->SetValue(static_cast<float>(page));
    isMovingHandle = false;
}

Ref<JournalNote> JournalSlider::GetJournalNote(const std::string& noteName) const {
    if (notePages.empty()) Log::Info("note pages count is 0?");
    for (const Ref<JournalNotePage>& page : notePages) {
        if (page->ContainedNotes().empty()) Log::Info("notes count is 0? {}", page->Name());
        for (const Ref<JournalNote>& note : page->ContainedNotes()) {
            // The first match in page order wins, should a name occur twice.
            if (note && note->noteName == noteName) return note;
        }
    }
    return {};
}

Ref<JournalNotePage> JournalSlider::GetPageOfJournalNote(Ref<JournalNote> note) const {
    const Ref<JournalNotePage> page = note->Object().GetInParents<JournalNotePage>();
    if (!page) Log::Warning("Couldn't get notepage of {}", note->Name());
    return page;
}

Ref<JournalNotePage> JournalSlider::GetPageOfJournalNote(const std::string& noteName) const {
    const Ref<JournalNote> note = GetJournalNote(noteName);
    return note ? GetPageOfJournalNote(note) : nullptr;
}

Ref<JournalNote> JournalSlider::FindNoteToShow(const std::string& noteName) const {
    const Ref<JournalNote> note = GetJournalNote(noteName);
    if (note && GetPageOfJournalNote(note)) return note;
    Log::Warning("{} {} is null!", note ? "Page for note" : "Note", noteName);
    return {};
}

Sequence JournalSlider::InvokeWithDelay(SceneEvent event, float delay) {
    co_await RealSeconds(delay);
    event.Raise();
}

Sequence JournalSlider::ShowNewNotes(Ref<JournalNotePage> page) {
    // There is one pencil, and the newest note has it first.
    co_await FrameEnd();
    // Waits out an unlock that is already being shown, checking again at each frame's end.
    const Ref<Journal> journal = Journal::Instance();
    while (journal->IsShowingUnlock()) co_await FrameEnd();

    // A copy, because the loop erases from the save's list and other code may change it while this
    // sequence is suspended.
    const std::vector<std::string> names = LiveSave().newJournalNotes;
    for (const std::string& name : names) {
        const Ref<JournalNote> note = FindNoteToShow(name);
        // Notes of other pages keep their place in the list until their own page is opened.
        if (!note || GetPageOfJournalNote(note) != page) continue;
        co_await journal->AwaitPageTurn(note, page);
        // The page may have been left during the wait. The name then stays listed, so the note
        // gets its turn when the page opens again.
        if (!note->Object().IsActive()) continue;
        co_await journal->DrawIn(note);
        // Erased only after the drawing is done: a run stopped halfway leaves the note marked as
        // new. The save is fetched afresh, as time has passed since the copy was made.
        std::erase(LiveSave().newJournalNotes, name);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::JournalSlider>;
