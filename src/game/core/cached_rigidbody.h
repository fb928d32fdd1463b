#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// A body's settings, kept while the body itself is gone.
struct CachedRigidbody : RigidbodySettings {
    explicit CachedRigidbody(Ref<Rigidbody> body);

    /// Gives the target's body, which is added if need be, these settings.
    Ref<Rigidbody> AddRigidbody(SceneObject& target) const;
    /// Also brings the body to rest.
    void ApplyRigidbody(Rigidbody& body) const;
};

}  // namespace Tarnwick
