/*
 * Keeps a toggle's state, its tick and its listeners in step, with submitting and outside calls
 * both passing through `SetOn`.
 */
#include "engine/widgets/toggle.h"

namespace Engine {

void Toggle::Describe(Description<Toggle>& toggle) {
    toggle.Base<Selectable>();
    toggle.Field("isOn", &Toggle::isOn);
    toggle.Field("tick", &Toggle::tick);
    toggle.Field("onValueChanged", &Toggle::onValueChanged);
    toggle.Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    // Stores the new value first, so a listener that asks `IsOn` already gets it; an unchanged
    // value raises nothing.
    if (std::exchange(isOn, value) == value) return;
    if (tick) tick->SetActive(isOn);
    onValueChanged.Raise(isOn);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // `isOn` can be filled in as a field without `SetOn`, so the tick is matched here, silently.
    if (tick) tick->SetActive(isOn);
}

void Toggle::OnSubmit() {
    if (!IsUsable()) return;
    ShowPress();
    SetOn(!isOn);
}

}  // namespace Engine

template class Registered<Engine::Toggle>;
