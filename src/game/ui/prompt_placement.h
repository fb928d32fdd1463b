#pragma once

#include "engine/scene/instantiate.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Makes a prompt at its owner's place, at full size. It becomes a sibling, so that it doesn't turn with the owner.
template <class T>
Ref<T> MakePromptBeside(const SceneObject& owner, Ref<T> prefab, float height = 0) {
    const Ref<T> prompt = Instantiate(prefab, {owner.Position() + kUp * height, owner.Rotation()});
    prompt->Object().SetLocalScale(Vec3(1));
    prompt->Object().SetParent(owner.Parent());
    return prompt;
}

}  // namespace Tarnwick
