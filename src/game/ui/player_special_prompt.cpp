/*
 * Drives two bubbles: a special prompt with a fill bar, and a message that serves tips, action
 * prompts and grab prompts alike. The setters store texts, icons and anchors and set animator
 * flags, while OnOverlay turns the anchors into canvas positions each frame. Since the message
 * bubble is shared, the latest caller decides its icon, and its "activated" flag tells whether it
 * is up.
 */
#include "game/ui/player_special_prompt.h"

#include "engine/render/texture.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"
#include "engine/widgets/widget.h"
#include "game/players/player_behaviour.h"
#include "game/ui/button_sprite_set.h"
#include "game/ui/canvas_point.h"
#include "game/ui/show_platform_button.h"
#include "game/ui/stays_on_screen.h"

namespace Tarnwick {
namespace {

// The fill from which a hold counts as complete, a little under 1 so that a sum of small steps
// needn't reach it exactly.
constexpr float kFull = 0.99f;

}  // namespace

void PlayerSpecialPrompt::Describe(Description<PlayerSpecialPrompt>& self) {
    self.Field("actionButtonIcon", &PlayerSpecialPrompt::actionButtonIcon);
    self.Field("grabButtonIcon", &PlayerSpecialPrompt::grabButtonIcon);
    self.Field("specialPrompt", &PlayerSpecialPrompt::specialPrompt);
    self.Field("specialPromptAnimator", &PlayerSpecialPrompt::specialPromptAnimator);
    self.Field("specialLoading", &PlayerSpecialPrompt::specialLoading);
    self.Field("specialText", &PlayerSpecialPrompt::specialText);
    self.Field("specialAnchorOffset", &PlayerSpecialPrompt::specialAnchorOffset);
    self.Field("messageAnchorOffset", &PlayerSpecialPrompt::messageAnchorOffset);
    self.Field("messageText", &PlayerSpecialPrompt::messageText);
    self.Field("messageImage", &PlayerSpecialPrompt::messageImage);
    self.Field("messageAnimator", &PlayerSpecialPrompt::messageAnimator);
    self.Field("messagePrompt", &PlayerSpecialPrompt::messagePrompt);
}

void PlayerSpecialPrompt::OnStart() {
    // This moves the bubbles late in the frame and places them after, which is all the placing they need.
    for (const auto& bubble : Object().GetAllInChildren<StaysOnScreen>(Inactive::Include)) bubble->placer = this;
    specialPrompt->Object().SetActive(false);
    specialAnchor = {};
    // Without a player or a sprite set, the icons set in the fields stay in use.
    if (!myPlayer || !myPlayer->buttonSpriteSet) return;
    actionButtonIcon = myPlayer->buttonSpriteSet->action;
    grabButtonIcon = myPlayer->buttonSpriteSet->grab;
    // Inactive children are included because specialPrompt has just been switched off, and icons
    // beneath it would be passed over.
    for (const auto& icon : Object().GetAllInChildren<ShowPlatformButton>(Inactive::Include)) icon->SetPlayer(myPlayer);
}

void PlayerSpecialPrompt::OnFrame() {
    // Empties a bar that was left partly filled when the player walked away from a skeleton.
    if (myPlayer && !myPlayer->nearSkeleton) specialLoading->fillAmount = 0;
}

// After the camera has moved, or the bubbles would trail a frame behind.
void PlayerSpecialPrompt::OnOverlay() {
    // Zero means that there is no anchor, and the bubble then stays where it was last put.
    if (specialAnchor != Vec3(0))
        specialPrompt->SetCanvasPosition(ScreenToUIPosition(specialAnchor + specialAnchorOffset));
    if (messagePrompt && myPlayer) {
        // Chosen anew each frame, so a message without an anchor moves along with its player.
        const bool anchored = messageAnchor != Vec3(0);
        messagePrompt->SetCanvasPosition(ScreenToUIPosition(anchored ? messageAnchor + specialAnchorOffset
                                                                     : myPlayer->Position() + messageAnchorOffset));
    }
    for (const Ref<StaysOnScreen>& bubble : Object().GetAllInChildren<StaysOnScreen>()) bubble->Place();
}

void PlayerSpecialPrompt::SetSpecialPrompt(bool isEnabled, Vec3 anchorPos, const std::string& textMessage) {
    // Switched on even when isEnabled is false, so that the animator can play the way out.
    // ChangePromptAndWait is what switches the object off again.
    specialPrompt->Object().SetActive(true);
    specialPromptAnimator.SetBool("Visible", isEnabled);
    specialAnchor = anchorPos;
    specialText->text = textMessage;
}

void PlayerSpecialPrompt::SetSpecialPrompt(float fill) {
    specialLoading->fillAmount = fill;
    // At 0.5 only the bar moves. At 0.99 or more the bubble glows and starts to hide, though its
    // object stays active.
    if (fill < kFull) return;
    specialPromptAnimator.SetTrigger("Glow");
    specialPromptAnimator.SetBool("Visible", false);
}

void PlayerSpecialPrompt::SetMessage(Asset<Texture> image, const std::string& message, float duration) {
    if (!message.empty() && messageAnimator) messageAnimator->Object().SetActive(true);
    // Clearing the anchor is what makes the message follow the player, even if an earlier prompt
    // had fixed it to a place.
    messageAnchor = {};
    messageText->text = message;
    messageImage->texture = image;
    messageAnimator.SetBool("activated", true);
    Run(After(duration, [this] { messageAnimator.SetBool("activated", false); }));
}

void PlayerSpecialPrompt::SetActionPrompt(bool isEnabled, Vec3 anchorPos, const std::string& textMessage) {
    // Set before the tests, so the icon changes even while a message that is already up keeps its
    // text.
    messageImage->texture = actionButtonIcon;
    if (!isEnabled) return messageAnimator.SetBool("activated", false);
    // Callers may repeat this every frame: once the bubble is up, further calls don't move it or
    // restart it.
    if (!messagePrompt->Object().IsActive() || !messageAnimator.GetBool("activated"))
        ShowMessageAt(anchorPos, textMessage);
}

void PlayerSpecialPrompt::SetGrabPrompt(bool isEnabled, Vec3 anchorPos, const std::string& textMessage) {
    messageImage->texture = grabButtonIcon;
    // Does nothing if the bubble is already in the wanted state or was last sent that way. A first
    // call with true sets fadingIn and shows the message; a repeat stops here; a later false sets
    // fadingOut and hides it. ChangePromptAndWait clears both flags.
    if (isEnabled == messageAnimator.GetBool("activated") || (isEnabled ? fadingIn : fadingOut)) return;
    fadingIn = isEnabled;
    fadingOut = !isEnabled;
    isEnabled ? ShowMessageAt(anchorPos, textMessage) : messageAnimator.SetBool("activated", false);
}

// Unlike SetMessage this starts no timer of its own, so the message stays until something clears
// the "activated" flag.
void PlayerSpecialPrompt::ShowMessageAt(Vec3 anchor, const std::string& message) {
    messagePrompt->Object().SetActive(true);
    messageAnchor = anchor;
    messageText->text = message;
    messageAnimator.SetBool("activated", true);
}

Sequence PlayerSpecialPrompt::ChangePromptAndWait(std::string triggerName, float duration) {
    specialPromptAnimator.SetTrigger(triggerName);
    // The wait leaves the triggered animation time to play, since switching the object off would
    // cut it short.
    co_await Seconds(duration);
    specialPrompt->Object().SetActive(false);
    fadingIn = fadingOut = false;
}

Vec2 PlayerSpecialPrompt::ScreenToUIPosition(Vec3 worldCoord) const {
    // The size of specialPrompt stands in for the canvas, for both bubbles, so that widget has to
    // keep spanning the screen.
    return CanvasPointOf(worldCoord, specialPrompt->Size());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerSpecialPrompt>;
