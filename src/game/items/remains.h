#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Puts a copy of `remains` where the object is, and destroys the object after the delay.
inline void LeaveRemains(SceneObject& object, Ref<SceneObject> remains, bool inheritScale, float delay) {
    const Ref<SceneObject> left = Instantiate(remains, {object.Position(), object.Rotation()});
    if (inheritScale) left->SetLocalScale(object.LocalScale());
    object.Destroy(delay);
}

}  // namespace Tarnwick
