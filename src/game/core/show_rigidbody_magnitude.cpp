/*
 * Looks up the body of its object once at creation, then copies the length of the body's velocity
 * into `magnitude` each step.
 */
#include "game/core/show_rigidbody_magnitude.h"

namespace Tarnwick {

void ShowRigidbodyMagnitude::OnCreate() {
    rb = Get<Rigidbody>();
    if (rb) return;
    Log::Warning("No Rigidbody found on {}, removing this ShowRigidbodyMagnitude component.", Name());
    Remove();
}

void ShowRigidbodyMagnitude::OnStep() {
    if (rb) magnitude = glm::length(rb->velocity);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ShowRigidbodyMagnitude>;
