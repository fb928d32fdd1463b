#pragma once

#include "game/core/singleton.h"

namespace Tarnwick {

/// The menu that stops the game, with the journal and the settings behind it.
class PauseScreen : public Singleton<PauseScreen> {
public:
    static inline Event<> OnPause;
    static inline Event<> OnResume;

    Ref<PlayerBehaviour> myPlayer;  ///< Who opened it.
    bool paused = false;

    static void Describe(Description<PauseScreen>& self);

    void TogglePause();
    void OpenPauseScreen();
    void ClosePauseScreen();
    /// Makes the menu that player's, with their controller's icons.
    void SetPlatformButtons(Ref<PlayerBehaviour> player);
    /// Takes its owner out of the game, or respawns one who plays alone.
    void DropOutPlayer();
    void QuitGame();
    void GoToMainMenu();
};

}  // namespace Tarnwick
