/*
 * Fills a bar while its owner keeps feeding it, plays a sound that follows the fill, and raises
 * onBarFill at the end. FillBar adds the frame's seconds and marks the frame as held; SetBarValue
 * takes the value as given and sets no mark. OnFrame draws the progress, then empties it if the
 * mark is missing. It does nothing until Configure has been called.
 */
#include "game/ui/special_prompt.h"

#include "engine/audio/sound_emitter.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"

namespace Tarnwick {
namespace {

constexpr float kSilentUpTo = 0.05f;
constexpr Vec3 kFacingSouth{0, -180, 0};

}  // namespace

void SpecialPrompt::Describe(Description<SpecialPrompt>& self) {
    self.Field("fillTime", &SpecialPrompt::fillTime);
    self.Field("onBarFill", &SpecialPrompt::onBarFill);
    self.Field("myAnimator", &SpecialPrompt::myAnimator);
    self.Field("radialFill", &SpecialPrompt::radialFill);
    self.Field("label", &SpecialPrompt::label);
    self.Field("maintainRotation", &SpecialPrompt::maintainRotation);
    self.Operation("Show", &SpecialPrompt::Show);
    self.Operation("Hide", &SpecialPrompt::Hide);
    self.Operation("Stop", &SpecialPrompt::Stop);
    self.Operation("SetAnimatorSpeed", &SpecialPrompt::SetAnimatorSpeed);
}

void SpecialPrompt::OnStart() {
    // A text that Configure gave before the start wins; otherwise the label's own text is kept for
    // Show to write.
    if (textValue.empty() && label) textValue = label->text;
    audioEventEmitter = Object().Add<SoundEmitter>();
    audioEventEmitter->event = "event:/UI/PlayerSpecial_Submit";
}

void SpecialPrompt::OnFrame() {
    if (!initialized) return;
    if (maintainRotation) Object().SetEuler(kFacingSouth);
    if (radialFill) radialFill->fillAmount = GetFillProgress();
    // The release may never be reported, as when it falls into a pause, and the ticking must not outlast the fill.
    if (fillProgress == 0 && audioEventEmitter && audioEventEmitter->IsPlaying()) Stop();
    // Reads the mark and clears it for the next frame. If holding ends at 0.5 seconds, the first
    // frame without FillBar still draws 0.5 and then zeroes it; the frame after that draws 0 and
    // stops the sound.
    if (!std::exchange(filling, false)) fillProgress = 0;
}

void SpecialPrompt::OnDisable() {
    if (!audioEventEmitter) return;
    audioEventEmitter->Stop();
    // Empties the reference as it removes the emitter, so the null checks in Stop and
    // PlayFillSound skip the sound from here on.
    std::exchange(audioEventEmitter, {})->Remove();
}

void SpecialPrompt::Configure(const SceneEvent& newEvent, float newFillTime, const std::string& newText) {
    onBarFill = newEvent;
    fillTime = newFillTime;
    textValue = newText;
    if (label) label->text = newText;
    initialized = true;
}

void SpecialPrompt::Show() {
    if (!myAnimator) return;
    myAnimator.SetBool("Visible", true);
    if (label) label->text = textValue;
}

void SpecialPrompt::Hide() {
    myAnimator.SetBool("Visible", false);
    Stop();
}

float SpecialPrompt::FillBar() {
    filling = true;
    fillProgress += Time().Delta();
    if (fillProgress >= fillTime) {
        onBarFill.Raise();
        // Sets the progress to 0, so the share passed on below is too small to start the sound
        // again, and the call that fills the bar returns 0, not fillTime.
        Stop();
    }
    // The progress stays in seconds; the sound follows the share of the bar, which for a slow bar is less.
    PlayFillSound(GetFillProgress());
    return fillProgress;
}

float SpecialPrompt::SetBarValue(float value) {
    fillProgress = value;
    if (value >= 1) {
        myAnimator.SetTrigger("Glow");
        myAnimator.SetBool("Visible", false);
        onBarFill.Raise();
        Stop();
    } else {
        PlayFillSound(value);
    }
    return fillProgress;
}

void SpecialPrompt::PlayFillSound(float share) {
    // With a fillTime of 2, about the first 0.1 seconds of holding make no sound.
    if (share <= kSilentUpTo || !audioEventEmitter) return;
    if (!audioEventEmitter->IsPlaying()) audioEventEmitter->Play();
    audioEventEmitter->SetParameter("Cancel", share);
}

void SpecialPrompt::Stop() {
    fillProgress = 0;
    if (!audioEventEmitter) return;
    audioEventEmitter->SetParameter("Cancel", 1);
    audioEventEmitter->Stop();
}

float SpecialPrompt::GetFillProgress() const {
    // A fillTime of zero gives a share of 0 instead of a division by zero; FillBar then fires on
    // its first call.
    return fillTime > 0 ? fillProgress / fillTime : 0;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SpecialPrompt>;
