#pragma once

#include "engine/scene/scene_object.h"

namespace Engine {

/// A node that is turned after the clips have posed it, and turned back before they pose it again.
class BentBone {
public:
    Ref<SceneObject> node;

    /// Turns it, in the world, so that what points along `from` points along `to`.
    void Swing(Vec3 from, Vec3 to, float weight = 1) {
        if (!posed) posed = node->LocalRotation();
        node->SetRotation(Slerp(Quat(), FromToRotation(from, to), weight) * node->Rotation());
    }

    void Unbend() {
        if (posed && node) node->SetLocalRotation(*posed);
        posed.reset();
    }

private:
    std::optional<Quat> posed;
};

}  // namespace Engine
