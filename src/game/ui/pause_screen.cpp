/*
 * Opens and closes the pause menu, with paused as the state that both directions check first.
 * Opening saves, stops the time scale and shows the canvas, and closing undoes this and raises
 * OnResume. The player controls are switched by a sequence at the end of the frame.
 * SetPlatformButtons should come before opening, because the choice between dropping out and
 * respawning is made then from myPlayer.
 */
#include "game/ui/pause_screen.h"

#include "engine/audio/sound.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/button.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/show_platform_button.h"

namespace Tarnwick {

void PauseScreen::Describe(Description<PauseScreen>& self) {
    self.Field("platformButtons", &PauseScreen::platformButtons);
    self.Field("myCanvas", &PauseScreen::myCanvas);
    self.Field("labelDropout", &PauseScreen::labelDropout);
    self.Field("labelRespawn", &PauseScreen::labelRespawn);
    self.Field("audioJournalOpen", &PauseScreen::audioJournalOpen);
    self.Field("audioJournalClose", &PauseScreen::audioJournalClose);
    self.Field("dropoutPlayerButton", &PauseScreen::dropoutPlayerButton);
    self.Field("journalButton", &PauseScreen::journalButton);
    self.Operation("TogglePause", &PauseScreen::TogglePause);
    self.Operation("ClosePauseScreen", &PauseScreen::ClosePauseScreen);
    self.Operation("DropOutPlayer", &PauseScreen::DropOutPlayer);
    self.Operation("QuitGame", &PauseScreen::QuitGame);
    self.Operation("GoToMainMenu", &PauseScreen::GoToMainMenu);
}

void PauseScreen::OnStart() {
    // Follows paused instead of plain false, so a menu that was opened before this ran stays
    // visible.
    myCanvas->SetActive(paused);
    if (Scenes().Active()->Name() != "Start") Object().KeepAcrossLoads();
}

void PauseScreen::TogglePause() {
    if (paused) return ClosePauseScreen();
    // Raised here and not in OpenPauseScreen, so a direct call to that opens the menu without this
    // event.
    OnPause.Raise();
    OpenPauseScreen();
}

void PauseScreen::OpenPauseScreen() {
    if (paused) return;
    const Ref<GameUIManager> hud = GameUIManager::Instance();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (hud) {
        hud->EnableCoinCounter();
        hud->CoverForPause(true);
    }
    players->SaveGlobalSave();
    Sound().PlayOneShot(audioJournalOpen, Position());
    // The sequences started below wait for the end of the frame and not for a number of seconds,
    // so they don't depend on this scale.
    Time().SetScale(0);
    myCanvas->SetActive(true);
    paused = true;

    if (dropoutPlayerButton) {
        // With two active players and an owner the button drops the owner out; with one player, or
        // no owner, it is labelled as a respawn. The choice is kept, so that DropOutPlayer does
        // what the label said even if the number of players changes meanwhile.
        buttonIsDropout = players->activePlayers.size() > 1 && myPlayer;
        labelDropout->SetActive(buttonIsDropout);
        labelRespawn->SetActive(!buttonIsDropout);
    }
    Run(SwitchControls(false));
    if (journalButton && hud && hud->PauseShouldShowJournal()) Run(TurnToJournal());
}

void PauseScreen::ClosePauseScreen() {
    // A second call does nothing, so OnResume is raised once for each time the menu was open.
    if (!paused) return;
    Sound().PlayOneShot(audioJournalClose, Position());
    PlayerManager::Instance()->SaveGlobalSave();
    if (const auto hud = GameUIManager::Instance()) {
        hud->DisableCoinCounter();
        hud->CoverForPause(false);
        hud->ShowSavingIndicator();
    }
    Time().SetScale(1);
    myCanvas->SetActive(false);
    paused = false;
    OnResume.Raise();
    Run(SwitchControls(true));
}

// A frame late, so that the press which closes the menu isn't also a dig or a roll.
Sequence PauseScreen::SwitchControls(bool state) {
    co_await FrameEnd();
    // Asked after the wait, so it goes by the players who are there when the controls change.
    if (PlayerManager::FirstPlayer()) PlayerManager::Instance()->SetPlayerControlsActive(state, &Object());
}

Sequence PauseScreen::TurnToJournal() {
    co_await FrameEnd();
    journalButton->onClick.Raise();
}

void PauseScreen::SetPlatformButtons(Ref<PlayerBehaviour> player) {
    myPlayer = player;
    for (const Ref<ShowPlatformButton>& button : platformButtons) button->SetPlayer(player);
}

void PauseScreen::DropOutPlayer() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Without an owner the button just closes the menu.
    if (myPlayer) buttonIsDropout ? players->RemovePlayer(myPlayer) : players->MenuRespawnPlayer(myPlayer);
    ClosePauseScreen();
}

void PauseScreen::QuitGame() {
    Log::Info("Player elected to quit");
    Loader::Instance()->SaveAndQuit();
}

void PauseScreen::GoToMainMenu() {
    Loader::Instance()->GoToMenu();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PauseScreen>;
