/*
 * Carries out one of two settings actions on a click, chosen by buttonType.
 */
#include "game/ui/settings_button.h"

#include "game/core/loader.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void SettingsButton::Describe(Description<SettingsButton>& self) {
    self.Field("buttonType", &SettingsButton::buttonType);
    self.Operation("OnButtonClick", &SettingsButton::OnButtonClick);
}

// The type defaults to ResetData, so a button whose type was never set erases the data. Back has
// to be chosen explicitly on a button that should only save.
void SettingsButton::OnButtonClick() {
    switch (buttonType) {
        case SettingsButtonType::ResetData: Loader::Instance()->EraseData(); break;
        case SettingsButtonType::Back: PlayerManager::Instance()->SaveGlobalSave(); break;
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsButton>;
