/*
 * Types a row into the speech bubble and keeps the bubble over its speaker. SetDialogText stores
 * the row and starts Typewriter, which shows one character after another; RevealTextFast cuts that
 * short. Either way SetComplete sets offCooldown, which a conversation reads through
 * DonePlayingText before it moves on. While isPlaying is set, OnLateFrame places the bubble again
 * each frame.
 */
#include "game/progression/conversation_player.h"

#include "engine/audio/sound.h"
#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text_label.h"
#include "game/core/loader.h"
#include "game/ui/canvas_point.h"

namespace Tarnwick {
namespace {

constexpr float kHeadroom = 0.25f;
// The question mark is absent because PauseAfter gives it a pause of its own.
constexpr std::u32string_view kPunctuation = U"!.…,";

}  // namespace

void ConversationPlayer::Describe(Description<ConversationPlayer>& self) {
    self.Field("anchorGroup", &ConversationPlayer::anchorGroup);
    self.Field("mainObject", &ConversationPlayer::mainObject);
    self.Field("dialogText", &ConversationPlayer::dialogText);
    self.Field("nextPrompt", &ConversationPlayer::nextPrompt);
    self.Field("nextPromptAnchor", &ConversationPlayer::nextPromptAnchor);
    self.Field("worldPosOffset", &ConversationPlayer::worldPosOffset);
    self.Field("screenMargin", &ConversationPlayer::screenMargin);
    self.Field("animator", &ConversationPlayer::animator);
    self.Field("defaultAnimatorController", &ConversationPlayer::defaultAnimatorController);
    self.Field("revealRate", &ConversationPlayer::revealRate);
    self.Field("revealRatePunctuation", &ConversationPlayer::revealRatePunctuation);
    self.Field("revealRateQuestion", &ConversationPlayer::revealRateQuestion);
    self.Field("audioLetterModulo", &ConversationPlayer::audioLetterModulo);
    self.Operation("HideVisuals", &ConversationPlayer::HideVisuals);
    self.Operation("ShowNextAnim", &ConversationPlayer::ShowNextAnim);
}

void ConversationPlayer::OnEnable() {
    Listen(Loader::OnLevelUnload, &ConversationPlayer::HideVisuals);
    mainObject->SetActive(true);
}

void ConversationPlayer::SetDialogText(const DialogRow& givenRow, Ref<SceneObject> source) {
    // Called before isPlaying is set, so "next" is triggered only when the bubble is already up; a
    // first row just opens it.
    ShowNextAnim();
    currentRow = givenRow;
    anchorDialogTo = source;
    isPlaying = true;
    animator.SetBool("open", true);
    dialogText->text = givenRow.text;
    dialogText->visibleCharacters = 0;
    // An earlier typewriter would go on writing its own count into the same label, so it is
    // stopped before the new one runs.
    typing.Stop();
    typing = Run(Typewriter());
}

Sequence ConversationPlayer::Typewriter() {
    SetComplete(false);
    co_await FrameEnd();
    // Counted in code points rather than bytes, so "é", two bytes in UTF-8, takes one step and
    // isn't split.
    const std::u32string characters = DecodeUtf8(currentRow.text);
    for (int shown = 1; shown <= std::ssize(characters); ++shown) {
        // With a modulo of 3 the sound plays at characters 1, 4 and 7. The lower bound of 1 avoids
        // a remainder by zero.
        if (const auto rig = PlayerCamera::Instance(); rig && shown % std::max(1, audioLetterModulo) == 1) {
            Sound().PlayOneShot("event:/SFX/Radio_Bubble_TextDraw", rig->Position());
        }
        dialogText->visibleCharacters = shown;
        // The pause follows the character just shown. With the default rates "Hi!" takes 0.01 +
        // 0.01 + 0.1 = 0.12 seconds.
        co_await Seconds(PauseAfter(characters[shown - 1]));
    }
    SetComplete(true);
}

float ConversationPlayer::PauseAfter(char32_t character) const {
    if (character == U'?') return revealRateQuestion;
    return Contains(kPunctuation, character) ? revealRatePunctuation : revealRate;
}

void ConversationPlayer::SetComplete(bool complete) {
    offCooldown = complete;
    animator.SetBool("showPrompt", complete);
}

void ConversationPlayer::RevealTextFast() {
    // Typing must stop first, or its next step would set visibleCharacters back to a partial
    // count.
    typing.Stop();
    dialogText->visibleCharacters = TextLabel::kAllCharacters;
    SetComplete(true);
}

void ConversationPlayer::HideVisuals() {
    isPlaying = false;
    animator.SetBool("open", false);
}

void ConversationPlayer::ShowNextAnim() {
    if (isPlaying) animator.SetTrigger("next");
}

void ConversationPlayer::SetNewAnimator(Asset<AnimatorGraph> overrideController) {
    if (animator) animator->SetGraph(overrideController ? overrideController : defaultAnimatorController);
}

void ConversationPlayer::OnLateFrame() {
    if (!isPlaying) return;
    // Without a speaker or a camera the bubble stays where it was last put, but the prompt below
    // still follows its anchor.
    if (anchorDialogTo && PlayerCamera::Instance()) {
        Vec3 point = anchorDialogTo->Position();
        if (const auto collider = anchorDialogTo->Get<Collider>()) point.y = collider->WorldBounds().max.y + kHeadroom;
        anchorGroup->SetCanvasPosition(KeptOnScreen(CanvasPointOf(point + worldPosOffset, Canvas::ScreenSize())));
    }
    nextPrompt->SetCanvasPosition(nextPromptAnchor->CanvasPosition());
}

// Canvas positions count from the middle of the screen. For an 800 by 600 screen, text of 200 by
// 100 and margins of 20 and 10, x stays within 280 either way and y at or below 190, so a tip at
// (350, 250) moves to (280, 190). The text's height is taken off the top alone, as the text stands
// above the tip.
Vec2 ConversationPlayer::KeptOnScreen(Vec2 tip) const {
    const Vec2 edge = Canvas::ScreenSize() / 2.0f;
    const Vec2 text = dialogText->Size();
    // Text wider than the screen would make this negative and turn the clamp's limits around; at
    // zero the tip is centred instead.
    const float side = std::max(0.0f, edge.x - text.x / 2 - screenMargin.x);
    return {Clamp(tip.x, -side, side), std::max(-edge.y, std::min(tip.y, edge.y - text.y - screenMargin.y))};
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ConversationPlayer>;
