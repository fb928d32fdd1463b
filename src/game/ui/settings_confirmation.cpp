/*
 * Asks a yes or no question that any player can answer: no takes a press, while yes has to be
 * selected and then held. Open starts on no, ReadPlayers gathers the input of all players each
 * frame, and Highlight switches the choice and empties the hold bar. Real time is used throughout,
 * so the question also works while the game's time scale is zero.
 */
#include "game/ui/settings_confirmation.h"

#include "engine/input/input.h"
#include "engine/widgets/picture.h"

namespace Tarnwick {
namespace {

/// Real seconds. The press that asks the question must not answer it.
constexpr float kDeafTime = 0.01f;

}  // namespace

void SettingsConfirmation::Describe(Description<SettingsConfirmation>& self) {
    self.Field("onYes", &SettingsConfirmation::onYes);
    self.Field("onNo", &SettingsConfirmation::onNo);
    self.Field("myAnimator", &SettingsConfirmation::myAnimator);
    self.Field("fillImage", &SettingsConfirmation::fillImage);
    self.Field("joystickThreshold", &SettingsConfirmation::joystickThreshold);
    self.Field("yesHoldTime", &SettingsConfirmation::yesHoldTime);
    self.Operation("Open", &SettingsConfirmation::Open);
    self.Operation("Yes", &SettingsConfirmation::Yes);
    self.Operation("No", &SettingsConfirmation::No);
    self.Operation("Close", &SettingsConfirmation::Close);
}

void SettingsConfirmation::Open() {
    // A repeated call neither restarts the deaf time nor moves the choice back to no.
    if (isActive) return;
    Object().SetActive(true);
    isActive = true;
    openTime = Time().RealNow();
    myAnimator.SetBool("open", true);
    Highlight(false);
}

void SettingsConfirmation::Close() {
    isActive = false;
    myAnimator.SetBool("open", false);
}

void SettingsConfirmation::OnFrame() {
    if (isActive && Time().RealNow() - openTime >= kDeafTime) ReadPlayers();
    // With a hold time of 2 seconds, half a second held fills a quarter of the bar.
    fillImage->fillAmount = Clamp01(yesHoldTimeRecorded / yesHoldTime);
}

// The menus' own buttons count too, or Enter and Escape would be dead here alone.
void SettingsConfirmation::ReadPlayers() {
    float tilt = 0;
    for (const InputPlayer& player : Input().Players()) {
        // The tilts are added up, so two players who push opposite ways cancel out.
        tilt += player.Axis("Move Horizontal");
        if (yesSelected && (player.Held("Action") || player.Held("Submit"))) {
            // Each player who holds adds the frame's time, so two together fill the bar twice as
            // fast. A release by either one empties it.
            yesHoldTimeRecorded += Time().RealDelta();
            if (yesHoldTimeRecorded >= yesHoldTime) return Yes();
        }
        if (player.Up("Action") || player.Up("Submit")) yesHoldTimeRecorded = 0;
        if (!yesSelected && (player.Down("Action") || player.Down("Submit"))) return No();
        if (player.Up("Dodge") || player.Up("Cancel")) return No();
    }
    // Acts only on a change of side. Otherwise a stick kept to the left would call Highlight every
    // frame and empty the bar each time.
    if (std::abs(tilt) > joystickThreshold && (tilt < 0) != yesSelected) Highlight(tilt < 0);
}

void SettingsConfirmation::Highlight(bool yes) {
    yesSelected = yes;
    yesHoldTimeRecorded = 0;
    // A trigger still waiting from the other choice would play after this one and show the wrong
    // side.
    myAnimator.ResetTrigger(yes ? "no" : "yes");
    myAnimator.SetTrigger(yes ? "yes" : "no");
}

void SettingsConfirmation::Answer(const SceneEvent& answer) {
    if (!isActive) return;
    // Closed before the event goes out, so a listener can open the question again, and a second
    // answer in the meantime is dropped.
    Close();
    answer.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsConfirmation>;
