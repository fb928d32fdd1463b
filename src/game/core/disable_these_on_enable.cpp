/*
 * Switches off every listed object when the component is enabled, skipping empty entries;
 * disabling the component doesn't switch them on again.
 */
#include "game/core/disable_these_on_enable.h"

namespace Tarnwick {

void DisableTheseOnEnable::Describe(Description<DisableTheseOnEnable>& self) {
    self.Field("disableThese", &DisableTheseOnEnable::disableThese);
}

void DisableTheseOnEnable::OnEnable() {
    for (const Ref<SceneObject>& object : disableThese) {
        if (object) object->SetActive(false);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::DisableTheseOnEnable>;
