#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/core/singleton.h"
#include "game/ui/player_button_name.h"

namespace Engine {
class CanvasGroup;
class CutoutAnimation;
class Widget;
class TextLabel;
class Texture;
}  // namespace Engine

namespace Tarnwick {

class OffscreenIndicator;
class PlayerSpecialPrompt;
class ShowPlatformButton;

/// Everything that is drawn over the game: load screen, coin counter, notifications and the players' prompts.
class GameUIManager : public Singleton<GameUIManager> {
public:
    Ref<CanvasGroup> loadScreen;
    AnimatorRef loadScreenAnimator;
    float loadScreenTransitionDuration = 0.5f;         ///< Real seconds until the load screen covers the picture.
    std::vector<Ref<CanvasGroup>> loadScreenGraphics;  ///< Tinted in the colour of the world ahead.
    bool loadScreenMentionAutosave = false;
    Ref<CutoutAnimation> savingIndicator;

    Ref<SceneObject> coinCounterParent;
    Ref<TextLabel> totalText;
    Ref<SceneObject> addingParent;
    Ref<SceneObject> subtractingParent;
    Ref<TextLabel> addingText;
    Ref<TextLabel> subtractingText;
    float showTimeAdd = 1;  ///< Game seconds for which a readout waits for more.
    float showTimeSubtract = 1;
    Ref<CutoutAnimation> coinAnimation;
    float coinShowTime = 5;  ///< Real seconds.

    Ref<ShowPlatformButton> tutorialButton;
    Ref<TextLabel> tutorialMessage;
    Ref<CanvasGroup> tutorialCanvas;
    float canvasFadeTime = 1;

    Ref<PlayerSpecialPrompt> specialPromptTemplate;
    Ref<OffscreenIndicator> offscreenIdicator;

    SoundPath audioNewEntry = "event:/UI/Journal_NewEntry";
    AnimatorRef journalNotificationAnimator;
    Ref<ShowPlatformButton> notificationButton;
    float notePickupToJournalTimeout = 5;

    Ref<Widget> canvasRect;
    float audioCooldown = 0;  ///< Menus are silent before this real time.

    static void Describe(Description<GameUIManager>& self);

    void ShowLoadScreen();
    /// In the loader's colours, those of the world ahead.
    void TintLoadScreen();
    void HideLoadScreen();
    void FadeToBlack() { Fade("FadeToBlack"); }
    void FadeFromBlack();
    void ShowSavingIndicator();
    void HideUI();
    void ShowUI();
    /// The pause covers the picture, but the banner and the bubbles would still show through the shade and collide with
    /// its hints; the coin counter, the load screen and the saving cog are canvases of their own and stay.
    void CoverForPause(bool paused);

    void AddMoneyAmount(int amount);
    void SubtractMoneyAmount(int amount);
    void EnableCoinCounter();
    void DisableCoinCounter() { lastCoinActivity = kLongAgo; }
    /// While false the counter stays up.
    void CoinCounterAutoExpire(bool setting) { autoExpireCoinCounter = setting; }

    void ShowOnScreenPrompt(PlayerButtonName buttonName, const std::string& message);
    void HideOnScreenPrompt();
    void SetSpecialPrompt(Ref<PlayerBehaviour> player, bool isEnabled, Vec3 anchorPos, const std::string& message);
    void SetSpecialPrompt(float fill, Ref<PlayerBehaviour> player);
    void SetActionPrompt(Ref<PlayerBehaviour> player, bool isEnabled, Vec3 anchorPos, const std::string& message);
    void SetMessage(Asset<Texture> image, const std::string& message, Ref<PlayerBehaviour> player, float duration);

    void ShowJournalNotification(Ref<PlayerBehaviour> player);
    void ShowQuestNotification();
    void ClearNotification() { Notify("clearNotifications"); }
    /// Opens or closes the pause screen, in the lab and in levels only.
    void ToggleJournal(bool forceClose);
    /// True for a few seconds after a note has been picked up.
    bool PauseShouldShowJournal() const;
    void ShowedJournalOnPause() { lastNotePickupTime = kLongAgo; }

    /// About the middle of the canvas.
    Vec2 ScreenToUIPosition(Vec3 worldCoord) const;
    /// Unless another has only just played.
    void PlayMenuSound(const SoundPath& sound);
    void ResetAudioCooldown();

private:
    static constexpr float kLongAgo = -10;

    /// The gains, or the losses, that have come in quick succession.
    struct Readout {
        int amount = 0;
        float lastChange = 0;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override { CoinUpdate(); }

    void LevelUnload();
    void Fade(std::string_view trigger);
    Sequence PutLoadScreenAway(float delay);
    Sequence PlaySavingIndicator();

    void CoinUpdate();
    void SetCoinVisible(bool visible);
    void CountTowards(Readout& readout, int amount);
    void ExpireReadout(Readout& readout, SceneObject& shown, float showTime, std::string_view trigger);
    void TriggerCoin(std::string_view trigger) const;

    void FadeBannerTo(float end);
    Sequence AnimateOnScreenPrompt(float start, float end);
    void OnPlayerJoinedIndicator(Ref<PlayerBehaviour> player);
    void OnPlayerJoinedPrompt(Ref<PlayerBehaviour> player);
    void OnPlayerLeftPrompt(Ref<PlayerBehaviour> player);
    Ref<PlayerSpecialPrompt> PromptOf(Ref<PlayerBehaviour> player) const;
    void Notify(std::string_view trigger);

    Ref<CanvasGroup> canvasGroup;
    SequenceHandle saving;
    SequenceHandle puttingAway;  ///< The load screen's, after its wait.
    int failedWritesShown = 0;   ///< The store's count of failed writes when the indicator last played.
    AnimatorRef coinText;
    Readout gains;
    Readout losses;
    bool autoExpireCoinCounter = true;
    bool coinVisible = false;
    float lastCoinActivity = 0;  ///< Real time.
    bool tutorialOpen = false;   ///< From the start of its opening to the end of its closing.
    float bannerGoal = 0;        ///< The alpha that the banner is fading to, or has.
    SequenceHandle bannerFade;
    std::vector<Ref<PlayerSpecialPrompt>> playerPrompts;
    float lastNotePickupTime = kLongAgo;
};

}  // namespace Tarnwick
