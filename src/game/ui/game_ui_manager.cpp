/*
 * Runs the load screen, the saving indicator, the canvas's visibility and the menu sounds, and
 * sets up what the coin and prompt code works on. OnCreate fetches the components, then OnStart
 * switches the templates off and subscribes to the loader's and the players' events, through which
 * levels and players drive the rest. HideLoadScreen and ShowSavingIndicator keep their sequences
 * in handles, so that a newer request stops the older one before it can switch off what is showing
 * again.
 */
#include "game/ui/game_ui_manager.h"

#include "engine/animation/cutout_animation.h"
#include "engine/audio/sound.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text_label.h"
#include "engine/widgets/widget.h"
#include "game/core/loader.h"
#include "game/core/saver.h"
#include "game/players/player_manager.h"
#include "game/ui/canvas_point.h"
#include "game/ui/load_screen_tip.h"
#include "game/ui/offscreen_indicator.h"
#include "game/ui/pause_screen.h"
#include "game/ui/player_special_prompt.h"
#include "game/ui/show_platform_button.h"

namespace Tarnwick {
namespace {

constexpr float kLoadScreenStay = 1;
constexpr float kAutosaveNoticeStay = 3;
constexpr float kSavingSpinTime = 1;
constexpr float kSavingCompleteTime = 0.333f;
// With the spin before it, the indicator stays for 1.333 s after a good save and 2.5 s after a
// failed one.
constexpr float kSavingFailedTime = 1.5f;  ///< Long enough to see the cross.
constexpr float kMenuSoundGap = 0.1f;

}  // namespace

void GameUIManager::Describe(Description<GameUIManager>& self) {
    self.Field("loadScreen", &GameUIManager::loadScreen);
    self.Field("loadScreenAnimator", &GameUIManager::loadScreenAnimator);
    self.Field("loadScreenTransitionDuration", &GameUIManager::loadScreenTransitionDuration);
    self.Field("loadScreenGraphics", &GameUIManager::loadScreenGraphics);
    self.Field("savingIndicator", &GameUIManager::savingIndicator);
    self.Field("coinCounterParent", &GameUIManager::coinCounterParent);
    self.Field("totalText", &GameUIManager::totalText);
    self.Field("addingParent", &GameUIManager::addingParent);
    self.Field("subtractingParent", &GameUIManager::subtractingParent);
    self.Field("addingText", &GameUIManager::addingText);
    self.Field("subtractingText", &GameUIManager::subtractingText);
    self.Field("showTimeAdd", &GameUIManager::showTimeAdd);
    self.Field("showTimeSubtract", &GameUIManager::showTimeSubtract);
    self.Field("coinAnimation", &GameUIManager::coinAnimation);
    self.Field("coinShowTime", &GameUIManager::coinShowTime);
    self.Field("tutorialButton", &GameUIManager::tutorialButton);
    self.Field("tutorialMessage", &GameUIManager::tutorialMessage);
    self.Field("tutorialCanvas", &GameUIManager::tutorialCanvas);
    self.Field("canvasFadeTime", &GameUIManager::canvasFadeTime);
    self.Field("specialPromptTemplate", &GameUIManager::specialPromptTemplate);
    self.Field("offscreenIdicator", &GameUIManager::offscreenIdicator);
    self.Field("audioNewEntry", &GameUIManager::audioNewEntry);
    self.Field("journalNotificationAnimator", &GameUIManager::journalNotificationAnimator);
    self.Field("notificationButton", &GameUIManager::notificationButton);
    self.Field("notePickupToJournalTimeout", &GameUIManager::notePickupToJournalTimeout);
    self.Operation("FadeToBlack", &GameUIManager::FadeToBlack);
    self.Operation("FadeFromBlack", &GameUIManager::FadeFromBlack);
}

void GameUIManager::OnCreate() {
    Singleton::OnCreate();
    canvasGroup = Get<CanvasGroup>();
    canvasRect = Get<Widget>();
    if (coinCounterParent) coinText = coinCounterParent->Get<Animator>();
}

void GameUIManager::OnStart() {
    const std::string& scene = Scenes().Active()->Name();
    // Start and Map begin without a counter; EnableCoinCounter can switch it on later, when a
    // level loads.
    if (coinCounterParent) coinCounterParent->SetActive(scene != "Start" && scene != "Map");
    addingParent->SetActive(false);
    subtractingParent->SetActive(false);
    // These two are templates: OnPlayerJoinedIndicator and OnPlayerJoinedPrompt copy them and
    // switch on the copies.
    offscreenIdicator->Object().SetActive(false);
    specialPromptTemplate->Object().SetActive(false);

    Loader::OnLevelUnload.Subscribe(this, &GameUIManager::LevelUnload);
    Loader::OnLevelLoad.Subscribe(this, &GameUIManager::EnableCoinCounter);
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    players->OnPlayerAdded.Subscribe(this, &GameUIManager::OnPlayerJoinedIndicator);
    players->OnPlayerAdded.Subscribe(this, &GameUIManager::OnPlayerJoinedPrompt);
    players->OnPlayerRemoved.Subscribe(this, &GameUIManager::OnPlayerLeftPrompt);
}

void GameUIManager::LevelUnload() {
    HideOnScreenPrompt();
    DisableCoinCounter();
}

void GameUIManager::ShowLoadScreen() {
    // A scene change that begins while the last one's screen is still going away keeps it.
    const bool goingAway = puttingAway.IsRunning();
    // goingAway has to be read before this stop, which ends the sequence. Left running, the old
    // wait would switch the screen off in the middle of the new load.
    puttingAway.Stop();
    // A screen that is up and staying needs nothing. One that is going away has had its animator
    // bool cleared by HideLoadScreen, so it must be set again below.
    if (loadScreen->Object().IsActive() && !goingAway) return;
    loadScreen->Object().SetActive(true);
    // The flag picks the bool and has to be set before this call. HideLoadScreen picks by the same
    // flag, so a change in between would clear the other bool.
    loadScreenAnimator.SetBool(loadScreenMentionAutosave ? "loadingAutosave" : "loading", true);
    TintLoadScreen();
}

void GameUIManager::TintLoadScreen() {
    const Ref<Loader> loader = Loader::Instance();
    if (!loader) return;
    for (const Ref<CanvasGroup>& graphic : loadScreenGraphics) graphic->tint = loader->loadScreenColor;
    // Tips ink themselves when enabled, so this pass serves those already on when the loader's
    // colour changes.
    for (const Ref<LoadScreenTip>& tip : loadScreen->Object().GetAllInChildren<LoadScreenTip>()) tip->Ink();
}

void GameUIManager::HideLoadScreen() {
    // Taken and cleared in one step: the next load is a plain one unless the flag is set anew.
    const bool autosave = std::exchange(loadScreenMentionAutosave, false);
    loadScreenAnimator.SetBool(autosave ? "loadingAutosave" : "loading", false);
    // A later request replaces the wait of an earlier one, as the map makes two.
    puttingAway.Stop();
    puttingAway = Run(PutLoadScreenAway(autosave ? kAutosaveNoticeStay : kLoadScreenStay));
}

void GameUIManager::FadeFromBlack() {
    Fade("FadeFromBlack");
    Run(After(kLoadScreenStay, [this] { loadScreen->Object().SetActive(false); }));
}

void GameUIManager::Fade(std::string_view trigger) {
    loadScreen->Object().SetActive(true);
    loadScreenAnimator.SetTrigger(trigger);
}

Sequence GameUIManager::PutLoadScreenAway(float delay) {
    co_await RealSeconds(delay);
    co_await FrameEnd();
    loadScreen->Object().SetActive(false);
}

void GameUIManager::ShowSavingIndicator() {
    if (!savingIndicator) savingIndicator = Object().GetInChildren<CutoutAnimation>();
    if (!savingIndicator) return;
    savingIndicator->realTime = true;
    saving.Stop();
    saving = Run(PlaySavingIndicator());
}

Sequence GameUIManager::PlaySavingIndicator() {
    savingIndicator->Object().SetActive(true);
    // Track 0 spins throughout, while track 1 carries the fade in and then the result.
    savingIndicator->SetAnimation(0, "Spinning", true);
    savingIndicator->SetAnimation(1, "Fade In", false);
    // The tick only for a save of which every file has been written.
    const int failedWrites = Saver::Instance() ? Saver::Instance()->FailedWrites() : 0;
    // Compares the count with that of the last showing. If it was 2 and is now 3, the cross shows
    // and 3 is remembered, so a next save that leaves it at 3 gets the tick.
    const bool saved = failedWrites == std::exchange(failedWritesShown, failedWrites);
    co_await RealSeconds(kSavingSpinTime);
    savingIndicator->SetAnimation(1, saved ? "Complete" : "Failed", false);
    co_await RealSeconds(saved ? kSavingCompleteTime : kSavingFailedTime);
    savingIndicator->Object().SetActive(false);
}

void GameUIManager::HideUI() {
    canvasGroup->alpha = 0;
}

void GameUIManager::ShowUI() {
    canvasGroup->alpha = 1;
}

void GameUIManager::CoverForPause(bool paused) {
    // Works on the canvas, not on alpha, so a HideUI made before the pause still holds after it.
    if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->SetEnabled(!paused);
}

void GameUIManager::ToggleJournal(bool) {
    const Ref<PauseScreen> pauseScreen = PauseScreen::Instance();
    if (!pauseScreen || !Loader::IsInPlay()) return;
    // A pause that began behind the load screen would outlive the scene.
    if (Loader::Instance()->loading && !pauseScreen->paused) return;
    // Reached when the pause closes as well as when it opens; while loading, only a closing gets
    // this far.
    ClearNotification();
    pauseScreen->TogglePause();
}

Vec2 GameUIManager::ScreenToUIPosition(Vec3 worldCoord) const {
    return CanvasPointOf(worldCoord, canvasRect->Size());
}

void GameUIManager::PlayMenuSound(const SoundPath& sound) {
    // A sound at 10.0 blocks others up to 10.1, and those are dropped, not queued. Calling
    // ResetAudioCooldown alone gives the same silence without a sound.
    if (Time().RealNow() <= audioCooldown) return;
    Sound().PlayOneShot(sound);
    ResetAudioCooldown();
}

void GameUIManager::ResetAudioCooldown() {
    audioCooldown = Time().RealNow() + kMenuSoundGap;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GameUIManager>;
