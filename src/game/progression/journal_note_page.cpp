/*
 * Fades one page in or out through its canvas group and switches its object on and off to match.
 * Showing an inactive page works by activating it: OnEnable then starts the fade. Each new fade
 * stops the one before, and disabling the page stops its sequences and leaves it transparent,
 * ready for the next opening.
 */
#include "game/progression/journal_note_page.h"

#include "engine/widgets/canvas_group.h"
#include "game/progression/journal_note.h"

namespace Tarnwick {

void JournalNotePage::Describe(Description<JournalNotePage>& self) {
    self.Field("myCanvas", &JournalNotePage::myCanvas);
    self.Field("fadeTime", &JournalNotePage::fadeTime);
}

void JournalNotePage::OnDisable() {
    StopSequences();
    if (myCanvas) myCanvas->alpha = 0;
}

void JournalNotePage::Show() {
    // An already active page gets no OnEnable, so the fade has to be started here.
    if (Object().IsActiveSelf()) return FadeTo(1);
    myCanvas->alpha = 0;
    Object().SetActive(true);
}

void JournalNotePage::Hide() {
    // A page that isn't active skips the fade and is switched off at once.
    Object().IsActive() ? FadeTo(0) : HideFast();
}

void JournalNotePage::HideFast() {
    myCanvas->alpha = 0;
    Object().SetActive(false);
}

void JournalNotePage::FadeTo(float value) {
    // A button on a page that is leaving would take the selection with it.
    myCanvas->interactable = value > 0;
    // Two fades running together would pull the alpha in different directions.
    StopSequences();
    Run(TweenTo(value));
}

Sequence JournalNotePage::TweenTo(float value) {
    // With 0.4 seconds the old page is gone at 0.4 and the new one, after waiting that long, is
    // full at 0.8.
    if (value == 1) co_await RealSeconds(fadeTime);
    // Blends from the present alpha, so a fade can start midway and gathers speed: going from 1 to
    // 0, a share of 0.5 gives 0.5, and a next step at 0.75 gives 0.125. A share of 1 lands on the
    // target.
    const auto approach = [this, value](float share) { myCanvas->alpha = std::lerp(myCanvas->alpha, value, share); };
    co_await Tween(fadeTime, approach, Timing::Real);
    // Kept last, because switching off brings on OnDisable, which stops the page's sequences, this
    // one included.
    if (value == 0) Object().SetActive(false);
}

void JournalNotePage::CacheNoteReferences() {
    containedNotes = Object().GetAllInChildren<JournalNote>(Inactive::Include);
    // A flag rather than a test for an empty list, so that a page without notes is searched just
    // once. Notes added later are missed until this is called again.
    hasNoteRefs = true;
}

const std::vector<Ref<JournalNote>>& JournalNotePage::ContainedNotes() {
    if (!hasNoteRefs) CacheNoteReferences();
    return containedNotes;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::JournalNotePage>;
