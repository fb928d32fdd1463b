#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/singleton.h"

namespace Engine {
class Button;
}  // namespace Engine

namespace Tarnwick {

class ShowPlatformButton;

/// The menu that stops the game, with the journal and the settings behind it.
class PauseScreen : public Singleton<PauseScreen> {
public:
    static inline Event<> OnPause;
    static inline Event<> OnResume;

    std::vector<Ref<ShowPlatformButton>> platformButtons;
    Ref<SceneObject> myCanvas;
    Ref<SceneObject> labelDropout;
    Ref<SceneObject> labelRespawn;
    SoundPath audioJournalOpen = "event:/UI/Journal_Open";
    SoundPath audioJournalClose = "event:/UI/Journal_Close";
    Ref<Button> dropoutPlayerButton;  ///< Optional, like the next.
    Ref<Button> journalButton;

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

private:
    void OnStart() override;

    Sequence SwitchControls(bool state);
    Sequence TurnToJournal();

    bool buttonIsDropout = false;
};

}  // namespace Tarnwick
