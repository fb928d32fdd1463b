/*
 * Blends the pictures and texts of one journal entry between a locked and a drawn look. The
 * colours set in content are read once on creation and serve as the drawn end of each blend.
 * Enabling the note snaps it to one end or the other according to the save, and FadeIn runs
 * through the same blend over time.
 */
#include "game/progression/journal_note.h"

#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr Color kUnseen{0, 0, 0, 0};
/// A text so tagged says that the page is missing, and so fades the other way.
constexpr std::string_view kWhileLocked = "WhileLocked";

}  // namespace

void JournalNote::Describe(Description<JournalNote>& self) {
    self.Field("noteName", &JournalNote::noteName);
    self.Field("shouldShow", &JournalNote::shouldShow);
    self.Field("worldType", &JournalNote::worldType);
    self.Field("lockedColor", &JournalNote::lockedColor);
}

void JournalNote::OnCreate() {
    imageComponents = Object().GetAllInChildren<Picture>(Inactive::Include);
    // Must be read before the first SetAllColors, which overwrites the live colours. Colours and
    // components are paired by index, so both lists have to keep the same order and length.
    for (const Ref<Picture>& image : imageComponents) imageColors.push_back(image->color);
    textMeshComponents = Object().GetAllInChildren<TextLabel>(Inactive::Include);
    for (const Ref<TextLabel>& label : textMeshComponents) textColors.push_back(label->color);
}

void JournalNote::OnEnable() {
    // A note that is unlocked but still due to be shown starts out locked, which leaves its
    // drawing for the fade to reveal.
    if (PlayerManager::Instance()) SetNoteActive(IsUnlocked() && !LiveSave().ShouldShowJournalNote(noteName));
}

bool JournalNote::IsUnlocked() const {
    return LiveSave().IsJournalNoteUnlocked(noteName);
}

void JournalNote::SetAllColors(float amount) {
    for (size_t index = 0; index < imageComponents.size(); ++index) {
        Picture& image = *imageComponents[index];
        // At 0 an ordinary picture has lockedColor, its outline, and a "FadeInvis" one is fully
        // transparent; at 1 both have their content colour.
        image.color = Lerp(image.Object().tag == "FadeInvis" ? kUnseen : lockedColor, imageColors[index], amount);
    }
    for (size_t index = 0; index < textMeshComponents.size(); ++index) {
        TextLabel& label = *textMeshComponents[index];
        const bool whileLocked = label.Object().tag == kWhileLocked;
        // At an amount of 0.25 an ordinary text is a quarter of the way to its colour, and a
        // "WhileLocked" one three quarters.
        label.color = Lerp(kUnseen, textColors[index], whileLocked ? 1 - amount : amount);
    }
}

Sequence JournalNote::FadeIn(float fadeInTime) {
    // The tween holds a bare pointer to this note, so the sequence must not outlast it.
    return Tween(
        fadeInTime, [this](float amount) { SetAllColors(amount); }, Timing::Real);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::JournalNote>;
