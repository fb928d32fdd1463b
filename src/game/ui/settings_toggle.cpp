/*
 * Shows a saved setting on the toggle beside it whenever it is enabled, and hands a flip to the
 * settings manager as an amount of 1 or 0.
 */
#include "game/ui/settings_toggle.h"

#include "engine/widgets/toggle.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/settings_manager.h"

namespace Tarnwick {

void SettingsToggle::Describe(Description<SettingsToggle>& self) {
    self.Field("toggleType", &SettingsToggle::toggleType);
    self.Field("audioChange", &SettingsToggle::audioChange);
    self.Operation("ValueChanged", &SettingsToggle::ValueChanged);
    self.Operation("ToggleReset", &SettingsToggle::ToggleReset);
}

void SettingsToggle::OnEnable() {
    if (!PlayerManager::Instance()) return;
    const GlobalSave& save = LiveSave();
    // Vibration is saved as an intensity, and anything above zero shows as on. A saved 0.3
    // therefore looks like 1, and flipping it off and on again sends 1.
    Get<Toggle>()->SetOn(toggleType == SettingsToggleType::Fullscreen ? save.fullscreen : save.vibrationIntensity > 0);
}

void SettingsToggle::ValueChanged(bool change) {
    const Ref<SettingsManager> settings = SettingsManager::Instance();
    // A value that arrives while the selection is elsewhere changes the setting without a sound.
    if (const auto hud = GameUIManager::Instance(); hud && Get<Toggle>()->IsSelected()) hud->PlayMenuSound(audioChange);
    const float amount = change ? 1 : 0;
    toggleType == SettingsToggleType::Fullscreen ? settings->SetFullscreen(amount) : settings->SetVibration(amount);
}

void SettingsToggle::ToggleReset() {
    Get<Toggle>()->SetOn(true);
    ValueChanged(true);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsToggle>;
