/*
 * Keeps the selected and activated flags of a settings line and drives its animator from them, as
 * long as the line is listening.
 */
#include "game/ui/settings_selectable.h"

namespace Tarnwick {
namespace {

constexpr int kIdle = 0;
constexpr int kSelected = 1;
constexpr int kActivated = 2;

}  // namespace

void SettingsSelectable::Describe(Description<SettingsSelectable>& self) {
    self.Field("onActivated", &SettingsSelectable::onActivated);
    self.Field("itemName", &SettingsSelectable::itemName);
    self.Field("myAnimator", &SettingsSelectable::myAnimator);
    self.Field("acceptsInput", &SettingsSelectable::acceptsInput);
    self.Operation("SetIsActive", &SettingsSelectable::SetIsActive);
    self.Operation("SetSelected", &SettingsSelectable::SetSelected);
    self.Operation("AcceptInput", &SettingsSelectable::AcceptInput);
    self.Operation("InputLeft", &SettingsSelectable::InputLeft);
    self.Operation("InputRight", &SettingsSelectable::InputRight);
}

void SettingsSelectable::OnCreate() {
    SetIsActive(false);
    SetSelected(false);
}

void SettingsSelectable::SetIsActive(bool activated) {
    if (!IsListening()) return;
    isActivated = activated;
    // Deactivating only clears the flag; the animator stays in its state until SetSelected sets
    // another.
    if (!activated) return;
    myAnimator.SetInt("state", kActivated);
    // Raised last, so handlers find isActivated already set.
    onActivated.Raise();
}

void SettingsSelectable::SetSelected(bool selected) {
    if (!IsListening()) return;
    isSelected = selected;
    myAnimator.SetInt("state", selected ? kSelected : kIdle);
}

// Does not ask IsListening, which is false while acceptsInput is, or input could never be turned
// on again.
void SettingsSelectable::AcceptInput(bool accepts) {
    if (Object().IsActive()) acceptsInput = accepts;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsSelectable>;
