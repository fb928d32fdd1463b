/*
 * Switches the display between a window and the full screen through the settings manager, then
 * shows the caption that matches the record, which is read afresh after each click.
 */
#include "game/ui/settings_fullscreen.h"

#include "game/players/player_manager.h"
#include "game/ui/settings_manager.h"

namespace Tarnwick {

void SettingsFullscreen::Describe(Description<SettingsFullscreen>& self) {
    self.Base<SettingsSelectable>();
    self.Field("settingsManager", &SettingsFullscreen::settingsManager);
    self.Field("modes", &SettingsFullscreen::modes);
    self.Operation("ClickFullscreenButton", &SettingsFullscreen::ClickFullscreenButton);
    self.Operation("ShowMode", &SettingsFullscreen::ShowMode);
}

void SettingsFullscreen::OnCreate() {
    SettingsSelectable::OnCreate();
    ShowMode();
}

void SettingsFullscreen::ClickFullscreenButton() {
    settingsManager->ToggleFullscreen();
    ShowMode();
}

void SettingsFullscreen::ShowMode() {
    if (!PlayerManager::Instance()) return;
    const int shown = LiveSave().fullscreen ? 1 : 0;
    // The flag doubles as an index: a window shows modes[0] and the full screen modes[1], and
    // every other caption is switched off.
    for (int mode = 0; mode < std::ssize(modes); ++mode) modes[mode]->SetActive(mode == shown);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsFullscreen>;
