#pragma once

#include "game/core/singleton.h"

namespace Engine {
class Button;
class CanvasGroup;
class Picture;
class VideoPlayer;
}  // namespace Engine

namespace Tarnwick {

class CharSelectMain;
class UseTextBank;

/// The title: plays the intro film, flashes white and shows the first menu.
class StartScreen : public Singleton<StartScreen> {
public:
    Ref<UseTextBank> newContinueBank;  ///< The first button's label.
    Ref<CanvasGroup> startScreen;      ///< The menu.
    Ref<Button> newContinueButton;
    Ref<CharSelectMain> charSelectMain;
    bool pastIntro = false;     ///< The film was skipped.
    float introInputDelay = 2;  ///< Seconds of film before a button skips it.
    Ref<VideoPlayer> videoPlayer;
    Ref<Picture> videoScreen;
    Ref<CanvasGroup> whiteCard;
    SceneEvent onStart;
    SceneEvent onVideoComplete;
    SceneEvent onWhiteCardFaded;

    static void Describe(Description<StartScreen>& self);

    void GoToCharSelect();
    void OnButtonCredits();
    void OnButtonQuit();
    void SetEventFocus(Ref<SceneObject> object);
    /// Selects the first button.
    void Refocus();

private:
    void OnEnable() override;
    void OnStart() override;

    Sequence PlayIntro();
    Sequence Interrupt();
    Sequence RevealMenu();
    Sequence FadeWhiteCard(float from, float to);
};

}  // namespace Tarnwick
