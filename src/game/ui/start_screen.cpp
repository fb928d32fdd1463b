/*
 * Runs the title as a chain of sequences: the film plays until it ends or a held button cuts it
 * short, then the menu appears under a white card that fades away, and the first button is
 * selected last. A skip fades the white in before it stops the film, while a film that ends by
 * itself goes straight to the reveal. From the menu, the button handlers open character select,
 * load the credits or quit.
 */
#include "game/ui/start_screen.h"

#include "engine/audio/sound.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/video/video_player.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/picture.h"
#include "game/core/loader.h"
#include "game/core/use_text_bank.h"
#include "game/players/player_manager.h"
#include "game/ui/char_select_main.h"
#include "game/ui/master_event_system.h"

namespace Tarnwick {
namespace {

constexpr float kFlashTime = 0.2f;
/// Whoever hammers a button to skip the film must not start a game with it.
constexpr float kPauseBeforeSelecting = 1;
constexpr int kContinueText = 0;
constexpr int kNewGameText = 1;

// Asks for buttons that are down, not just pressed. One pressed during introInputDelay and still
// held when it runs out therefore skips the film.
bool AnyoneHoldsAButton() {
    return Input().PointerButton().Held() || std::ranges::any_of(Input().Players(), &InputPlayer::AnyHeld);
}

}  // namespace

void StartScreen::Describe(Description<StartScreen>& self) {
    self.Field("newContinueBank", &StartScreen::newContinueBank);
    self.Field("startScreen", &StartScreen::startScreen);
    self.Field("newContinueButton", &StartScreen::newContinueButton);
    self.Field("charSelectMain", &StartScreen::charSelectMain);
    self.Field("introInputDelay", &StartScreen::introInputDelay);
    self.Field("videoPlayer", &StartScreen::videoPlayer);
    self.Field("videoScreen", &StartScreen::videoScreen);
    self.Field("whiteCard", &StartScreen::whiteCard);
    self.Field("onStart", &StartScreen::onStart);
    self.Field("onVideoComplete", &StartScreen::onVideoComplete);
    self.Field("onWhiteCardFaded", &StartScreen::onWhiteCardFaded);
    self.Operation("GoToCharSelect", &StartScreen::GoToCharSelect);
    self.Operation("OnButtonCredits", &StartScreen::OnButtonCredits);
    self.Operation("OnButtonQuit", &StartScreen::OnButtonQuit);
    self.Operation("SetEventFocus", &StartScreen::SetEventFocus);
}

void StartScreen::OnEnable() {
    // False at first, which leaves the first enabling to OnStart and the film. Interrupt sets it,
    // and enabling the screen after that goes straight to the menu.
    if (pastIntro) Run(RevealMenu());
}

void StartScreen::OnStart() {
    Scenes().SetActive(Object().GetScene());
    PlayerManager::Instance()->countingPlaytime = false;
    onStart.Raise();
    startScreen->Object().SetActive(false);
    whiteCard->Object().SetActive(false);
    Run(PlayIntro());
}

/// A film that is missing or unreadable stops playing like one that has ended.
Sequence StartScreen::PlayIntro() {
    videoScreen->texture = videoPlayer->Picture();
    videoPlayer->Play();
    // Counts real seconds, so a changed time scale does not move the moment from which the film
    // can be skipped.
    for (float watched = 0; videoPlayer->IsPlaying(); watched += Time().RealDelta()) {
        if (watched >= introInputDelay && AnyoneHoldsAButton()) {
            co_await Interrupt();
            break;
        }
        co_await NextFrame();
    }
    co_await RevealMenu();
}

Sequence StartScreen::Interrupt() {
    // The film keeps running under the card while it turns white; stopping it first would show the
    // cut.
    co_await FadeWhiteCard(0, 1);
    // Lets the fully white frame be drawn before the picture stops.
    co_await FrameEnd();
    videoPlayer->Stop();
    pastIntro = true;
}

Sequence StartScreen::RevealMenu() {
    onVideoComplete.Raise();
    startScreen->Object().SetActive(true);
    // While the white still hides it, so that nobody sees the label change.
    newContinueBank->selectedBank = LiveSave().IsNewGame() ? kNewGameText : kContinueText;
    newContinueBank->RefreshText();

    co_await FadeWhiteCard(1, 0);
    whiteCard->Object().SetActive(false);
    co_await FrameEnd();
    onWhiteCardFaded.Raise();

    // The first button is selected about 1.2 seconds after the menu is switched on: 0.2 of fading,
    // then this pause of 1.
    co_await Seconds(kPauseBeforeSelecting);
    Refocus();
}

Sequence StartScreen::FadeWhiteCard(float from, float to) {
    // The card stays on after the fade. Interrupt relies on that to cover the change from film to
    // menu, and RevealMenu switches it off.
    whiteCard->Object().SetActive(true);
    // Holds copies of both ends, as the tween calls it over many frames. Fading from 1 to 0, a
    // fraction of 0.25 gives an alpha of 0.75.
    const auto apply = [=, this](float fraction) { whiteCard->SetAlpha(Lerp(from, to, fraction)); };
    co_await Tween(kFlashTime, apply, Timing::Real);
}

void StartScreen::GoToCharSelect() {
    MasterEventSystem::Instance()->ClearSelected();
    Sound().PlayOneShot("event:/UI/StartGame_Submit", Position());
    charSelectMain->Object().SetActive(true);
}

void StartScreen::OnButtonCredits() {
    // The menu would otherwise go on taking presses behind the load screen.
    MasterEventSystem::Instance()->ClearSelected();
    Loader::Instance()->GoToCredits();
}

void StartScreen::OnButtonQuit() {
    QuitApplication();
}

void StartScreen::SetEventFocus(Ref<SceneObject> object) {
    // Without an event system this does nothing, whereas GoToCharSelect and OnButtonCredits need
    // one to be there.
    if (const auto events = MasterEventSystem::Instance()) events->SetSelected(object);
}

void StartScreen::Refocus() {
    SetEventFocus(&newContinueButton->Object());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::StartScreen>;
