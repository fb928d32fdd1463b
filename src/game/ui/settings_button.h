#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

enum class SettingsButtonType { ResetData, Back };

/// Erases everything that was saved, or saves the settings on the way out of their page.
class SettingsButton : public Component {
public:
    SettingsButtonType buttonType = SettingsButtonType::ResetData;

    static void Describe(Description<SettingsButton>& self);

    void OnButtonClick();
};

}  // namespace Tarnwick
