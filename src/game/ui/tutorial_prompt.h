#pragma once

#include "game/core/prelude.h"
#include "game/ui/player_button_name.h"

namespace Tarnwick {

class UseTextBank;

/// What the components share that teach a control with a line in the tutorial banner.
class TutorialPrompt {
public:
    PlayerButtonName platformButton = PlayerButtonName::Joystick;
    Ref<UseTextBank> textToShow;
    Ref<SceneObject> secondPrompt;  ///< Switched off until this one is completed.

    virtual ~TutorialPrompt() = default;
    static void Describe(Description<TutorialPrompt>& self);

    void DisplayPrompt();
    /// Leaves the banner up if another prompt has taken it over.
    void HidePrompt();
    virtual void PromptActionCompleted() = 0;

protected:
    static constexpr float kDefaultDisplayDelay = 5;

    void HideSecondPrompt();
    /// Gives way to the second prompt, and destroys `lesson`.
    void Complete(SceneObject& lesson);

    bool showingMyPrompt = false;
    bool completed = false;

private:
    bool ownsBanner = false;
};

}  // namespace Tarnwick
