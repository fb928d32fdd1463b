/*
 * Turns selection events of a control into menu sounds, which are played through GameUIManager and
 * are left out when there is none.
 */
#include "game/ui/select_sound.h"

#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

void SelectSound::Describe(Description<SelectSound>& self) {
    self.Field("audioSelectSound", &SelectSound::audioSelectSound);
    self.Field("onSelect", &SelectSound::onSelect);
    self.Field("audioSideways", &SelectSound::audioSideways);
    self.Field("audioSubmit", &SelectSound::audioSubmit);
}

void SelectSound::OnSelect() {
    if (const auto hud = GameUIManager::Instance()) hud->PlayMenuSound(audioSelectSound);
    // Raised outside the check, so listeners are called even when no sound can be played.
    onSelect.Raise();
}

void SelectSound::OnMove(MoveDirection direction) {
    // Up and down stay silent here, as they normally move the selection on, and the control that
    // receives it plays its own sound.
    if (direction == MoveDirection::Left || direction == MoveDirection::Right) Play(audioSideways);
}

void SelectSound::OnSubmit() {
    Play(audioSubmit);
}

void SelectSound::Play(const SoundPath& sound) {
    if (const auto hud = GameUIManager::Instance(); hud && !sound.IsEmpty()) hud->PlayMenuSound(sound);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SelectSound>;
