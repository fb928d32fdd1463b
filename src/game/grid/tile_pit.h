#pragma once

#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

class TileDynamicSwaps;

/// Makes a tile a hole: it has walls towards the ground around it, and what enters its trigger falls.
class TilePit : public Component, public ContactListener {
public:
    Ref<TileDynamicSwaps> myTile;
    bool pitEnabled = true;  ///< One that isn't bars the way instead.
    Ref<SceneObject> colliderObject;
    float colliderHeight = 2;
    float colliderThickness = 0.5f;
    Vec3 colliderOffset;
    std::vector<Ref<BoxCollider>> sideColliders;  ///< Up, right, down and left; made unless there are four.

    static void Describe(Description<TilePit>& self);

    void ConfigureColliders();
    void ConfigureMaterials() const;

private:
    void OnStart() override { Run(Configure()); }
    void OnTriggerEnter(Collider& other) override;
    Sequence Configure();
};

}  // namespace Tarnwick
