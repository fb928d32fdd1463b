/*
 * Keeps a copy of a body's settings and writes it over those of another body, new or existing.
 */
#include "game/core/cached_rigidbody.h"

namespace Tarnwick {

// The base is built before the constructor's body runs, so null is handled here first and gives
// zeroed settings.
CachedRigidbody::CachedRigidbody(Ref<Rigidbody> body)
    : RigidbodySettings(body ? body->Settings() : RigidbodySettings{0, 0, 0, false}) {
    if (!body) Log::Warning("A CachedRigidbody can't be made from a missing rigid body.");
}

Ref<Rigidbody> CachedRigidbody::AddRigidbody(SceneObject& target) const {
    const Ref<Rigidbody> body = target.GetOrAdd<Rigidbody>();
    body->Settings() = *this;
    return body;
}

void CachedRigidbody::ApplyRigidbody(Rigidbody& body) const {
    body.Settings() = *this;
    body.velocity = body.angularVelocity = {};
}

}  // namespace Tarnwick
