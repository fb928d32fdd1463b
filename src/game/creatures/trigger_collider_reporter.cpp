/*
 * Passes on collisions with a trigger by raising OnBump with the collider that entered. Those
 * listed in ignoreThese raise nothing, and the list is read anew at each entry.
 */
#include "game/creatures/trigger_collider_reporter.h"

#include "engine/base/lists.h"
#include "engine/physics/collider.h"

namespace Tarnwick {

void TriggerColliderReporter::Describe(Description<TriggerColliderReporter>& self) {
    self.Field("ignoreThese", &TriggerColliderReporter::ignoreThese);
}

void TriggerColliderReporter::OnTriggerEnter(Collider& other) {
    const Ref<Collider> entered = &other;
    if (!Contains(ignoreThese, entered)) OnBump.Raise(entered);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TriggerColliderReporter>;
