#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/core/interactions.h"

namespace Tarnwick {

/// A crate or the like, which answers the pickaxe and may break. Players swing only at what is on the layer Tile.
class DigInteract : public Component, public ICanDig {
public:
    DigResult digResult = DigResult::Bounce;
    float vibrationStrength = 1;
    AnimatorRef animator;
    std::string digTriggerName = "digged";
    std::string breakTriggerName = "broken";
    Ref<SceneObject> breakPrefab;  ///< Takes its place. Without one it stays.
    bool breakFxInheritScale = true;
    float breakDelay = 0;
    bool isEnabled = true;
    float health = -1;     ///< Below 0 it never breaks.
    SoundPath audioHit;    ///< For a blow that leaves it whole.
    SoundPath audioBreak;  ///< For the blow that breaks it.

    static void Describe(Description<DigInteract>& self);

    float GetDurability() const override { return health < 0 ? kUnbreakable : health; }
    float GetVibration() const override { return vibrationStrength; }
    DigResult OnDig(float digPower) override;

private:
    static constexpr float kUnbreakable = 1e10f;
};

/// Hands the blows on its collider to another object.
class DigProxy : public Component, public ICanDig {
public:
    Ref<SceneObject> target;

    static void Describe(Description<DigProxy>& self);

    float GetDurability() const override { return target->Get<ICanDig>()->GetDurability(); }
    float GetVibration() const override { return target->Get<ICanDig>()->GetVibration(); }
    DigResult OnDig(float digPower) override { return target->Get<ICanDig>()->OnDig(digPower); }
};

}  // namespace Tarnwick
