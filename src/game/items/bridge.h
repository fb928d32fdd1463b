#pragma once

#include "engine/animation/animator.h"
#include "game/grid/tile_dynamic.h"

namespace Tarnwick {

/// One cell of a bridge over a pit. When it breaks, every bridge cell that is joined to it follows.
class Bridge : public TileDynamic, public ICanDamage, public ICanCrush {
public:
    AnimatorRef myAnimator;
    float platformHealth = 1;
    Ref<MeshRenderer> bridgeRenderer;
    Direction myDirection = Direction::East;
    float animTime = 0.2f;           ///< The seconds that one cell takes to unroll.
    Ref<SceneObject> bridgeVisuals;  ///< The way across runs along its x.

    static void Describe(Description<Bridge>& self);

    /// Unrolls it after the `delayStep` cells between it and the near bank.
    void Configure(Direction direction, int delayStep);
    void SetDirection(Direction direction) override;
    void SetTileDestroyed() override;
    void OnStart() override;

    /// Tells whether it broke.
    bool OnDamage(float damageAmount, Ref<SceneObject> damager) override;
    void OnBreak() override;
    bool OnCrush() override;

private:
    Sequence Animate(int delayStep);
    void FindBridgeNeighbors(std::vector<Vec2>& connectedBridges) const;
};

class BridgeHelper : public Component {};

}  // namespace Tarnwick
