#pragma once

#include "game/core/prelude.h"
#include "game/ui/player_button_name.h"

namespace Tarnwick {

class ShowPrompt;

/// Makes its owner's button bubble, as a sibling, when it is created.
class PromptFactory : public Component {
public:
    Ref<Tarnwick::ShowPrompt> promptPrefab;
    PlayerButtonName playerButton = PlayerButtonName::Action;
    std::string promptLabel = "Use";
    float heightAdjust = 0;

    Ref<Tarnwick::ShowPrompt> showPrompt;
    Ref<PlayerBehaviour> lastPlayer;  ///< Whom the bubble was last shown for.

    static void Describe(Description<PromptFactory>& self);

    void SetLabel(const std::string& label);
    void ShowPrompt(Ref<PlayerBehaviour> player);
    void HidePrompt();
    /// With the icon and the label that it had.
    void Show() { ShowPrompt({}); }
    void Hide() { HidePrompt(); }

private:
    void OnCreate() override;
};

}  // namespace Tarnwick
