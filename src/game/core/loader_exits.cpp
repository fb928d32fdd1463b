#include "engine/scene/scenes.h"
#include "game/core/loader.h"
#include "game/core/saver.h"
#include "game/players/player_manager.h"
#include "game/ui/pause_screen.h"

namespace Tarnwick {

void Loader::GoToMenu() {
    Time().SetScale(1);
    if (const auto pauseScreen = PauseScreen::Instance()) pauseScreen->ClosePauseScreen();
    Run(GoToMenuCoroutine());
}

Sequence Loader::GoToMenuCoroutine() {
    co_await FrameEnd();
    co_await UnloadLevel(false);
    // Another change may have been under way; it must save its level while that is still the active scene.
    while (loading && levelIsInPlace) co_await FrameEnd();
    co_await Scenes().Load("EmptyScene", LoadMode::Additive);
}

void Loader::GoToCredits() {
    if (!loading && Scenes().Active()->Name() != "Credits") Run(GoToCreditsCoroutine());
}

Sequence Loader::GoToCreditsCoroutine() {
    gameState = GameState::StartScreen;
    co_await UnloadLevel(false);
    gameState = GameState::StartScreen;
    co_await Scenes().Load("Credits");
    gameState = GameState::StartScreen;
    SetLoadScreen(false);
}

void Loader::SaveAndQuit() {
    if (!quitting) Run(IESaveAndQuit());
}

Sequence Loader::IESaveAndQuit() {
    quitting = true;
    PlayerManager::Instance()->SetPlayerControlsActive(false, &Object());
    Saver::Instance()->BeginSet();
    PlayerManager::Instance()->SaveGlobalSave();
    Save();
    co_await FrameEnd();
    QuitApplication();
}

void Loader::EraseData() {
    Run(StartErase());
}

Sequence Loader::StartErase() {
    // The way out of the level must not write it back.
    levelIsInPlace = false;
    co_await Saver::Instance()->DeleteAllData();
    PlayerManager::Instance()->ResetGlobalSave();
    co_await FrameEnd();
    GoToMenu();
}

}  // namespace Tarnwick
