#pragma once

#include "game/grid/tile_dynamic.h"

namespace Tarnwick {

/// Boards laid over a pit. When they break, the pit is open again.
class TilePitPlatform : public TileDynamic, public ICanDamage, public ICanCrush {
public:
    float platformHealth = 1;

    static void Describe(Description<TilePitPlatform>& self);

    bool OnDamage(float damageAmount, Ref<SceneObject> damager) override;
    void OnBreak() override;
    bool OnCrush() override;

private:
    void OnStart() override;
};

}  // namespace Tarnwick
