/*
 * Fades the tutorial banner and gives each joining player an off-screen indicator and a prompt of
 * their own. tutorialOpen and bannerGoal together tell whether the banner is closed, opening, open
 * or closing, and so whether a request needs a new fade. Prompts stay in playerPrompts from
 * joining to leaving; calls for a player look there and are dropped if none is found.
 * Notifications are shown and cleared through the bools of one animator.
 */
#include "engine/audio/sound.h"
#include "engine/scene/instantiate.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text_label.h"
#include "game/camera/player_camera.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/offscreen_indicator.h"
#include "game/ui/player_special_prompt.h"
#include "game/ui/show_platform_button.h"

namespace Tarnwick {

void GameUIManager::ShowOnScreenPrompt(PlayerButtonName buttonName, const std::string& message) {
    const Ref<PlayerBehaviour> first = PlayerManager::FirstPlayer();
    if (!first) return;
    // Button and line change at once even if the banner is already open; only the fade is skipped
    // then.
    tutorialButton->thisButtonType = buttonName;
    tutorialButton->SetPlayer(first);
    tutorialMessage->text = message;
    // One that is closing turns back, or the line just asked for would never be seen.
    if (!tutorialOpen || bannerGoal < 1) FadeBannerTo(1);
}

void GameUIManager::HideOnScreenPrompt() {
    // A banner that is closed or already closing is left alone, so repeated calls do not restart
    // its fade.
    if (tutorialOpen && bannerGoal > 0) FadeBannerTo(0);
}

void GameUIManager::FadeBannerTo(float end) {
    // Starts from the alpha on show, so a reversal does not jump. With canvasFadeTime 1, an
    // opening banner turned back at 0.4 takes 0.4 s to close.
    const float start = tutorialOpen ? tutorialCanvas->alpha : 0;
    bannerGoal = end;
    bannerFade.Stop();
    bannerFade = Run(AnimateOnScreenPrompt(start, end));
}

Sequence GameUIManager::AnimateOnScreenPrompt(float start, float end) {
    tutorialOpen = true;
    tutorialCanvas->alpha = start;
    tutorialCanvas->Object().SetActive(true);
    const auto apply = [=, this](float fraction) { tutorialCanvas->alpha = Lerp(start, end, fraction); };
    // A fade that turns back midway takes only the time of the way back.
    co_await Tween(canvasFadeTime * std::abs(end - start), apply);
    tutorialCanvas->alpha = end;
    // Only a fade that ends at 0 clears the flag. A stopped one never gets here, and the fade that
    // replaced it settles the state.
    tutorialOpen = end > 0;
    if (!tutorialOpen) tutorialCanvas->Object().SetActive(false);
}

void GameUIManager::OnPlayerJoinedIndicator(Ref<PlayerBehaviour> player) {
    const Ref<OffscreenIndicator> indicator = Instantiate(offscreenIdicator, {.parent = &Object()});
    indicator->myPlayer = player;
    if (const auto rig = PlayerCamera::Instance()) indicator->gameCam = rig->thisCamera;
    // Switched on last, once the player and the camera are set.
    indicator->Object().SetActive(true);
}

void GameUIManager::OnPlayerJoinedPrompt(Ref<PlayerBehaviour> player) {
    const Ref<PlayerSpecialPrompt> prompt = Instantiate(specialPromptTemplate, {.parent = &Object()});
    prompt->Object().MakeFirstSibling();
    prompt->myPlayer = player;
    prompt->Object().SetActive(true);
    playerPrompts.push_back(prompt);
}

void GameUIManager::OnPlayerLeftPrompt(Ref<PlayerBehaviour> player) {
    const Ref<PlayerSpecialPrompt> prompt = PromptOf(player);
    // Taken off the list as well as destroyed, so that later calls for this player find no prompt.
    if (EraseFirst(playerPrompts, prompt)) prompt->Object().Destroy();
}

Ref<PlayerSpecialPrompt> GameUIManager::PromptOf(Ref<PlayerBehaviour> player) const {
    for (const Ref<PlayerSpecialPrompt>& prompt : playerPrompts) {
        if (prompt && prompt->myPlayer == player) return prompt;
    }
    return {};
}

void GameUIManager::SetSpecialPrompt(Ref<PlayerBehaviour> player, bool isEnabled, Vec3 anchorPos,
                                     const std::string& message) {
    if (const auto prompt = PromptOf(player)) prompt->SetSpecialPrompt(isEnabled, anchorPos, message);
}

void GameUIManager::SetSpecialPrompt(float fill, Ref<PlayerBehaviour> player) {
    if (const auto prompt = PromptOf(player)) prompt->SetSpecialPrompt(fill);
}

void GameUIManager::SetActionPrompt(Ref<PlayerBehaviour> player, bool isEnabled, Vec3 anchorPos,
                                    const std::string& message) {
    if (const auto prompt = PromptOf(player)) prompt->SetActionPrompt(isEnabled, anchorPos, message);
}

void GameUIManager::SetMessage(Asset<Texture> image, const std::string& message, Ref<PlayerBehaviour> player,
                               float duration) {
    if (const auto prompt = PromptOf(player)) prompt->SetMessage(image, message, duration);
}

void GameUIManager::ShowJournalNotification(Ref<PlayerBehaviour> player) {
    lastNotePickupTime = Time().Now();
    notificationButton->SetPlayer(player);
    Sound().PlayOneShot(audioNewEntry, Vec3(0));
    Notify("notificationNote");
}

void GameUIManager::ShowQuestNotification() {
    Sound().PlayOneShot(audioNewEntry, Vec3(0));
    Notify("notificationQuest");
}

void GameUIManager::Notify(std::string_view trigger) {
    // Sets one bool and clears the other two, so a quest notice replaces a note, and
    // clearNotifications stays true until the next notice.
    for (const std::string_view each : {"notificationNote", "notificationQuest", "clearNotifications"})
        journalNotificationAnimator.SetBool(each, each == trigger);
}

bool GameUIManager::PauseShouldShowJournal() const {
    // With a timeout of 5, a note picked up at 30 gives true until 35. ShowedJournalOnPause moves
    // the pickup to -10, which ends this early.
    return Time().Now() < lastNotePickupTime + notePickupToJournalTimeout;
}

}  // namespace Tarnwick
