/*
 * Exposes the physics rate as an editable field and instantiates the registration of the start-up
 * components.
 */
#include "game/core/start_up.h"

namespace Tarnwick {

void PhysicsUpdateRate::Describe(Description<PhysicsUpdateRate>& self) {
    // Applied once at start: 60 gives a step of 1/60 second, and values below 1 count as 1.
    self.Field("updatesPerSecond", &PhysicsUpdateRate::updatesPerSecond);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PhysicsUpdateRate>;
template class Registered<Tarnwick::DontDestroy>;
template class Registered<Tarnwick::AndroPlatformManager>;
