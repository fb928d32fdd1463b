#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

enum class SettingsToggleType { Fullscreen, Vibration };

/// Ties the toggle beside it to a setting.
class SettingsToggle : public Component {
public:
    SettingsToggleType toggleType = SettingsToggleType::Fullscreen;

    static void Describe(Description<SettingsToggle>& self);

    void ValueChanged(bool change);
    void ToggleReset();

private:
    void OnEnable() override;
};

}  // namespace Tarnwick
