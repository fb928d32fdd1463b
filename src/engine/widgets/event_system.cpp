/*
 * Lets menu input through when there is no event system or at least one is active and enabled.
 */
#include "engine/widgets/event_system.h"

namespace Engine {

bool EventSystem::LetsInputThrough() {
    // Without the inactive ones, a scene whose systems are all switched off would look like one
    // that has none.
    const std::vector<Ref<EventSystem>> all = FindAll<EventSystem>(Inactive::Include);
    return all.empty() || std::ranges::any_of(all, &Component::IsActiveAndEnabled);
}

}  // namespace Engine

template class Registered<Engine::EventSystem>;
