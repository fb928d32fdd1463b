#pragma once

#include "game/ui/settings_selectable.h"

namespace Tarnwick {

class SettingsManager;

/// Flips between a window and the full screen, and shows which it is.
class SettingsFullscreen : public SettingsSelectable {
public:
    Ref<SettingsManager> settingsManager;
    std::vector<Ref<SceneObject>> modes;  ///< The caption for a window, then the one for the full screen.

    static void Describe(Description<SettingsFullscreen>& self);

    void ClickFullscreenButton();
    /// Shows the caption of the mode in the record, as after a reset of the settings.
    void ShowMode();

private:
    void OnCreate() override;
};

}  // namespace Tarnwick
