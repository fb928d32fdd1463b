#pragma once

#include "game/core/interactions.h"
#include "game/core/save_with_level.h"

namespace Tarnwick {

struct RuneStoneDrop {
    Ref<SceneObject> dropItem;
    int dropChance = 0;  ///< A weight.

    static void Describe(Description<RuneStoneDrop>& self);
};

/// A carved stone that leaves one thing behind when it is dug, blown up or buried.
class Runestone : public SaveWithLevel, public ICanCrush, public ICanDamage, public ICanDig {
public:
    float vibrationStrength = 1;
    float durability = 1;
    Ref<SceneObject> runestoneBreakFX;
    std::vector<RuneStoneDrop> drops;

    static void Describe(Description<Runestone>& self);

    float GetVibration() const override { return vibrationStrength; }
    float GetDurability() const override { return durability; }
    DigResult OnDig(float digPower) override;
    /// Tells whether it still stands.
    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    void OnBreak() override { GetBroken(); }
    bool OnCrush() override;
    void GetBroken();
    void ChooseDrop();

private:
    void Wear(float amount);

    bool isBroken = false;
};

}  // namespace Tarnwick
