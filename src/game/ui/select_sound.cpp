#include "game/ui/select_sound.h"

#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

void SelectSound::Describe(Description<SelectSound>& self) {
    self.Field("audioSelectSound", &SelectSound::audioSelectSound);
    self.Field("onSelect", &SelectSound::onSelect);
}

void SelectSound::OnSelect() {
    if (const auto hud = GameUIManager::Instance()) hud->PlayMenuSound(audioSelectSound);
    onSelect.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SelectSound>;
