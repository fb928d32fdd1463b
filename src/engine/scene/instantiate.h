#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Engine {

/// Where a copy goes. Position and rotation are in the world; without them it has its source's local ones.
struct Placement {
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    Ref<SceneObject> parent;
};

/// Copies a template or a live object with its children and the described fields of its components. References inside
/// the copied tree point at the copies. The copy's name ends in "(Clone)", and its creation and enable hooks have run.
///
/// This is also the object pool: the game never hands an instance back, so there is nothing to keep.
Ref<SceneObject> Instantiate(Ref<SceneObject> source, Placement placement = {});

/// The same by way of a component; gives that component of the copy.
template <class T>
requires(!std::same_as<T, SceneObject>) Ref<T> Instantiate(Ref<T> source, Placement placement = {}) {
    return Instantiate(&source->Object(), placement)->template Get<T>();
}

}  // namespace Engine
