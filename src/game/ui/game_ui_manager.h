#pragma once

#include "game/core/singleton.h"
#include "game/ui/player_button_name.h"

namespace Engine {
class Texture;
}

namespace Tarnwick {

/// Everything that is drawn over the game: load screen, coin counter, notifications and the players' prompts.
class GameUIManager : public Singleton<GameUIManager> {
public:
    Ref<SceneObject> coinCounterParent;
    float loadScreenTransitionDuration = 0.5f;  ///< Real seconds until the load screen covers the picture.
    bool loadScreenMentionAutosave = false;
    float audioCooldown = 0;  ///< Menus are silent before this real time.

    static void Describe(Description<GameUIManager>& self);

    void ShowLoadScreen();
    void HideLoadScreen();
    void FadeToBlack();
    void FadeFromBlack();
    void ShowSavingIndicator();
    void HideUI();
    void ShowUI();

    void AddMoneyAmount(int amount);
    void SubtractMoneyAmount(int amount);
    void EnableCoinCounter();
    void DisableCoinCounter();
    /// While false the counter stays up.
    void CoinCounterAutoExpire(bool setting);

    void ShowOnScreenPrompt(PlayerButtonName buttonName, const std::string& message);
    void HideOnScreenPrompt();
    void SetSpecialPrompt(Ref<PlayerBehaviour> player, bool isEnabled, Vec3 anchorPos, const std::string& message);
    void SetSpecialPrompt(float fill, Ref<PlayerBehaviour> player);
    void SetActionPrompt(Ref<PlayerBehaviour> player, bool isEnabled, Vec3 anchorPos, const std::string& message);
    void SetMessage(Asset<Texture> image, const std::string& message, Ref<PlayerBehaviour> player, float duration);

    void ShowJournalNotification(Ref<PlayerBehaviour> player);
    void ShowQuestNotification();
    void ClearNotification();
    void ToggleJournal(bool forceClose);
    /// True for a few seconds after a note has been picked up.
    bool PauseShouldShowJournal() const;
    void ShowedJournalOnPause();

    Vec2 ScreenToUIPosition(Vec3 worldCoord) const;
    void ResetAudioCooldown();
};

}  // namespace Tarnwick
