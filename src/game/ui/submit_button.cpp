/*
 * Turns its control's callbacks into scene events, with a flag held from selection to deselection;
 * a submit is passed on only while it is set, and disabling clears it.
 */
#include "game/ui/submit_button.h"

namespace Tarnwick {

void SubmitButton::Describe(Description<SubmitButton>& self) {
    self.Field("onSubmit", &SubmitButton::onSubmit);
    self.Field("onSelected", &SubmitButton::onSelected);
    self.Field("onDeselect", &SubmitButton::onDeselect);
}

void SubmitButton::OnSelect() {
    isSelected = true;
    onSelected.Raise();
}

void SubmitButton::OnDeselect() {
    isSelected = false;
    onDeselect.Raise();
}

void SubmitButton::OnSubmit() {
    if (isSelected) onSubmit.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SubmitButton>;
