#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/prelude.h"

namespace Tarnwick {

enum class SettingsToggleType { Fullscreen, Vibration };

/// Ties the toggle beside it to a setting.
class SettingsToggle : public Component {
public:
    SettingsToggleType toggleType = SettingsToggleType::Fullscreen;
    SoundPath audioChange = "event:/UI/Menu_Toggle";  ///< When a player flips it.

    static void Describe(Description<SettingsToggle>& self);

    void ValueChanged(bool change);
    void ToggleReset();

private:
    void OnEnable() override;
};

}  // namespace Tarnwick
