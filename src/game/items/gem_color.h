#pragma once

#include "engine/physics/collider.h"
#include "game/core/save_with_level.h"

namespace Tarnwick {

/// Whether that is a gem which nobody holds.
inline bool IsLooseGem(const Collider& collider) {
    const SceneObject& object = collider.Object();
    return object.tag == "Gem" && !object.Parent() && !object.IsDying();
}

/// Stands for the gem of whatever world it finds itself in, and turns into that on its first frame.
class GemColor : public SaveWithLevel {
public:
    static void Describe(Description<GemColor>& self) { self.Base<SaveWithLevel>(); }

private:
    void OnStart() override;
};

}  // namespace Tarnwick
