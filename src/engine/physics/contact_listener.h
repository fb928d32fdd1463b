#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A touch between two solid colliders, as one side sees it.
struct Contact {
    Ref<Collider> own;
    Ref<Collider> other;
    Vec3 point;
    Vec3 normal;            ///< From the other towards the own collider.
    Vec3 relativeVelocity;  ///< Of the other, before the impact.
};

/// A component that also derives from this hears of the colliders on its object and, on a body's object, of all the
/// body's; once for each pair, after the solver, and even while it is disabled.
///
/// One of the two must have a body. Stay comes every step, also at rest. A collider that is disabled or destroyed, or
/// gains or loses its body, leaves without an exit or an end.
class ContactListener {
public:
    virtual ~ContactListener() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}
};

}  // namespace Engine
