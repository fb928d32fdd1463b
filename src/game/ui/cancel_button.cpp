/*
 * Passes selection changes and cancel presses on to scene events. The selection callbacks keep
 * `isSelected`, and `OnCancel` does nothing unless it is set.
 */
#include "game/ui/cancel_button.h"

#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

void CancelButton::Describe(Description<CancelButton>& self) {
    self.Field("onCancel", &CancelButton::onCancel);
    self.Field("onSelected", &CancelButton::onSelected);
    self.Field("onDeselect", &CancelButton::onDeselect);
    self.Field("audioCancelSound", &CancelButton::audioCancelSound);
}

void CancelButton::OnSelect() {
    isSelected = true;
    onSelected.Raise();
}

void CancelButton::OnDeselect() {
    isSelected = false;
    onDeselect.Raise();
}

void CancelButton::OnCancel() {
    if (!isSelected) return;
    // The sound is optional: with no UI manager, the cancel event is still raised.
    if (const auto hud = GameUIManager::Instance()) hud->PlayMenuSound(audioCancelSound);
    onCancel.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CancelButton>;
