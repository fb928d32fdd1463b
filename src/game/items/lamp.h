#pragma once

#include "engine/animation/animator.h"
#include "game/items/pickup_and_hold.h"

namespace Tarnwick {

/// Shines while it stands upright in a level, and makes the crawlers in its light curl up. Any knock breaks it.
class Lamp : public PickupAndHold, public ICanCrush, public ICanDamage {
public:
    /// With `lightCollider`, and whether it shines now.
    Event<Ref<Collider>, bool> OnLightToggle;

    Ref<Collider> lightCollider;
    Ref<SceneObject> lampLight;
    AnimatorRef myAnimator;
    Ref<SceneObject> breakEffect;
    bool on = false;
    float angleThreshold = 30;  ///< The tilt beyond which it goes out.
    SoundPath audioPickup = "event:/SFX/Lamp_Pickup";
    SoundPath audioDrop = "event:/SFX/Lamp_Drop";
    SoundPath audioDestroy = "event:/SFX/Lamp_Destroy";
    SoundPath audioFallover = "event:/SFX/Lamp_Fallover";
    bool tellMeAboutYourself = true;
    float scanFrequency = 0.5f;  ///< Seconds between scans.
    float scanDistance = 3;
    std::vector<Ref<SceneObject>> dirChecks;  ///< A ray of light runs along the floor the way each of them faces.
    LayerMask detectLayers;

    static void Describe(Description<Lamp>& self);

    /// In the lab it stays dark.
    void SetLight(bool isLightOn);
    bool OnCrush() override;
    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    void OnBreak() override;
    void OnFall();
    void TellMeAboutYourself(std::string_view message) const;

private:
    void OnStart() override;
    void OnFrame() override;
    void WasPickedUp(Ref<PlayerBehaviour> player) override;
    void WasDropped(Ref<PlayerBehaviour> player) override;

    Sequence KeepScanning();
    void ShineAlong(const SceneObject& ray) const;
    void DestroyThis(float delay);

    bool usedThisLevel = false;
    bool fallenOver = false;
};

}  // namespace Tarnwick
