#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_instance.h"
#include "game/camera/cam_shake_params.h"
#include "game/items/pickup_and_hold.h"
#include "game/items/use_bubble.h"
#include "game/progression/can_buy.h"

namespace Tarnwick {

class PromptFactory;

/// Dynamite, or a barrel of it. A player lights its fuse; harm sets it off at once. It gives its own object as the
/// damager of what the blast hits.
class DynamicExplosion : public PickupAndHold,
                         public ICanUse,
                         public ICanCrush,
                         public ICanFall,
                         public ICanDamage,
                         public ICanBuy,
                         public ICanTouch {
public:
    float fuseTime = 4;
    int damage = 100;            ///< Also its dig power.
    float delayPerStep = 0.05f;  ///< Seconds from one thing that the blast hits to the next.
    CamShakeParams cameraShake;
    AnimatorRef myAnimator;
    bool usable = false;  ///< Players may light it.
    bool explodeOnStart = false;
    bool shakeScreen = false;
    SoundPath explosionSound;
    SoundPath fuseSound;
    LayerMask explodeThese;
    float explosionForce = 10;
    float explosionRadius = 2;
    float upwardsModifier = 1;
    ForceMode forceMode = ForceMode::Impulse;
    float myHealth = 1;
    Ref<PromptFactory> promptFactory;

    bool detonated = false;  ///< From the moment that it is lit or set off.

    static void Describe(Description<DynamicExplosion>& self);

    bool OnUse(Ref<PlayerBehaviour> who) override;
    void OnTouchStart(Ref<PlayerBehaviour> who) override;
    void OnTouchEnd(Ref<PlayerBehaviour> who) override;

    bool OnCrush() override { return SetOff(Fuse::Skip); }
    void OnBreak() override { SetOff(Fuse::Skip); }
    void ChainDetonate() { SetOff(Fuse::Skip); }
    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    /// Lava sets it off; any other pit swallows it.
    void OnFall() override;

    bool WasPurchased() const override { return purchased; }
    void SetBuyable(bool canBeBought) override;
    void Purchase() override { purchased = true; }

private:
    enum class Fuse { Burn, Skip };

    void OnStart() override;
    void OnDisable() override { burning.Release(); }

    /// False if it has been set off already.
    bool SetOff(Fuse fuse);
    Sequence Explode(Fuse fuse);
    void Burst();
    void Strike(Collider& target, Vec3 center);
    bool CanBeUsed() const;

    bool purchased = false;
    SoundInstance burning;
    UseBubble useBubble;
};

}  // namespace Tarnwick
