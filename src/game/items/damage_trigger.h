#pragma once

#include "engine/physics/rigidbody.h"
#include "game/camera/cam_shake_params.h"
#include "game/core/interactions.h"

namespace Tarnwick {

/// Harms what is on the floor below it, when a scene event or a key frame says so.
class DamageTrigger : public Component {
public:
    bool shakeScreen = true;
    CamShakeParams cameraShake;
    LayerMask explodeThese;
    int damage = 1;  ///< Also its dig power.
    float radius = 0.6f;

    static void Describe(Description<DamageTrigger>& self);

    void DoDamage();

private:
    void Strike(SceneObject& struck);
};

/// Hands the harm that its collider takes to another object.
class DamageProxy : public Component, public ICanDamage {
public:
    Ref<SceneObject> target;

    static void Describe(Description<DamageProxy>& self);

    bool OnDamage(float amount, Ref<SceneObject> damager) override {
        return target->Get<ICanDamage>()->OnDamage(amount, damager);
    }
    void OnBreak() override { target->Get<ICanDamage>()->OnBreak(); }
};

/// Shoves the bodies around it, when a scene event or a key frame says so.
class ForcePushAOE : public Component {
public:
    float pushRadius = 4;
    float pushForce = 100;  ///< Divided by each body's mass.
    float upForce = 0;
    ForceMode pushMode = ForceMode::Acceleration;

    static void Describe(Description<ForcePushAOE>& self);

    void DoPush();
};

}  // namespace Tarnwick
