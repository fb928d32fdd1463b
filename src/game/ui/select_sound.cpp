#include "game/ui/select_sound.h"

#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

void SelectSound::Describe(Description<SelectSound>& self) {
    self.Field("audioSelectSound", &SelectSound::audioSelectSound);
    self.Field("onSelect", &SelectSound::onSelect);
    self.Field("audioSideways", &SelectSound::audioSideways);
}

void SelectSound::OnSelect() {
    if (const auto hud = GameUIManager::Instance()) hud->PlayMenuSound(audioSelectSound);
    onSelect.Raise();
}

void SelectSound::OnMove(MoveDirection direction) {
    const bool sideways = direction == MoveDirection::Left || direction == MoveDirection::Right;
    if (const auto hud = GameUIManager::Instance(); hud && sideways && !audioSideways.IsEmpty()) {
        hud->PlayMenuSound(audioSideways);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SelectSound>;
