#pragma once

#include "engine/physics/contact_listener.h"
#include "game/camera/cam_shake_params.h"
#include "game/core/prelude.h"

namespace Engine {
class Rigidbody;
}

namespace Tarnwick {

/// Something heavy that damages, digs and crushes whatever it hits fast enough.
class CollisionBreak : public Component, public ContactListener {
public:
    float damageAmount = 100;  ///< Also its dig power.
    CamShakeParams shakeOnHit;
    float shakeCooldown = 1;
    Ref<Rigidbody> myRigidbody;
    float minVelocityForDestruction = 10;
    float intialPush = 1000;  ///< An impulse along its z.

    static void Describe(Description<CollisionBreak>& self);

    void Drop();

private:
    void OnStep() override;
    void OnContactBegin(const Contact& contact) override;

    void Shake();

    float currentVelocity = 0;  ///< From before the solver, which has stopped the body by the time a hit is told.
    float lastShake = 0;
};

}  // namespace Tarnwick
