#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Texture;
}

namespace Tarnwick {

/// Gives its player a tip on digging, dragging or rolling, unless somebody has done it or been told already.
class PlayerTutorial : public Component {
public:
    Ref<PlayerBehaviour> myPlayer;  ///< The one on its object if none.
    float checkRadius = 5;
    float refreshDelay = 0.5f;
    LayerMask checkMask;
    // Seconds. The first two run down once for each piece or breakable tile in reach.
    float countdownDragTip = 3;
    float countdownDigTip = 3;
    float countdownDodgeTip = 3;

    // A tip without a picture shows the button of the player's own controller.
    Asset<Texture> digButton;
    std::string digMessage;
    float digMessageDuration = 3;
    Asset<Texture> dragButton;
    std::string dragMessage;
    float dragMessageDuration = 3;
    Asset<Texture> dodgeButton;
    std::string dodgeMessage;
    float dodgeMessageDuration = 3;

    static void Describe(Description<PlayerTutorial>& self);

    /// Whether anything is left to learn.
    static bool ShowTips();
    /// "dig", "drag" or "dodge".
    void ShowTip(const std::string& tipType);

private:
    void OnEnable() override;
    void OnDisable() override { StopSequences(); }

    static void OnAnimAction(const std::string& action);
    Sequence KeepWatch();
    void Scan();
    void CountDown(float& countdown, bool& known, const std::string& tipType);
};

}  // namespace Tarnwick
