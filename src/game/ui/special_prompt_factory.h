#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class ShowPrompt;
class SpecialPrompt;

/// Makes its owner's hold-to-fill bar, as a sibling, when it is created.
class SpecialPromptFactory : public Component {
public:
    Ref<SpecialPrompt> useSpecialPrefab;
    SceneEvent onBarFill;
    float fillTime = 1;  ///< Seconds.
    std::string text = "Use";

    Ref<SpecialPrompt> useSpecial;
    Ref<ShowPrompt> showPrompt;  ///< The bar's button icon, if it has one.

    static void Describe(Description<SpecialPromptFactory>& self);

private:
    void OnCreate() override;
    void OnStart() override { Run(ConfigureAgain()); }

    /// Picks up what the owner has changed since the creation.
    Sequence ConfigureAgain();
};

}  // namespace Tarnwick
