/*
 * Raises a scene event when its object is enabled or disabled, then passes the matching focus
 * object to MasterEventSystem, which moves the selection.
 */
#include "game/ui/event_relay_helper.h"

#include "game/ui/master_event_system.h"

namespace Tarnwick {

void EventRelayHelper::Describe(Description<EventRelayHelper>& self) {
    self.Field("onEnable", &EventRelayHelper::onEnable);
    self.Field("onDisable", &EventRelayHelper::onDisable);
    self.Field("focusOnEnable", &EventRelayHelper::focusOnEnable);
    self.Field("focusOnDisable", &EventRelayHelper::focusOnDisable);
    self.Operation("SetSelectedFocus", &EventRelayHelper::SetSelectedFocus);
    self.Operation("SetNewFocusOnEnable", &EventRelayHelper::SetNewFocusOnEnable);
    self.Operation("SetNewFocusOnDisable", &EventRelayHelper::SetNewFocusOnDisable);
}

void EventRelayHelper::OnEnable() {
    // Raised before the focus is read, so a listener that calls SetNewFocusOnEnable during the
    // raise decides what is selected now.
    onEnable.Raise();
    SetSelectedFocus(focusOnEnable);
}

void EventRelayHelper::OnDisable() {
    onDisable.Raise();
    SetSelectedFocus(focusOnDisable);
}

void EventRelayHelper::SetSelectedFocus(Ref<SceneObject> selected) {
    // Without a MasterEventSystem the request is dropped.
    if (const auto master = MasterEventSystem::Instance()) master->SetSelected(selected);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::EventRelayHelper>;
