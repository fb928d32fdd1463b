/*
 * Raises the click event on submit, after showing the press, and only while the button is usable.
 */
#include "engine/widgets/button.h"

namespace Engine {

void Button::Describe(Description<Button>& button) {
    button.Base<Selectable>();
    button.Field("onClick", &Button::onClick);
}

void Button::OnSubmit() {
    if (!IsUsable()) return;
    ShowPress();
    onClick.Raise();
}

}  // namespace Engine

template class Registered<Engine::Button>;
