/*
 * Breaks things by hitting them. OnStep notes the body's speed, and OnContactBegin holds that
 * noted speed, not the present one, against the minimum before it passes on damage, digging and
 * crushing. Drop sets the body going, and a hit that reached something shakes the camera through
 * Shake, within its cooldown.
 */
#include "game/grid/collision_break.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/player_camera.h"
#include "game/core/interactions.h"

namespace Tarnwick {

void CollisionBreak::Describe(Description<CollisionBreak>& self) {
    self.Field("damageAmount", &CollisionBreak::damageAmount);
    self.Field("shakeOnHit", &CollisionBreak::shakeOnHit);
    self.Field("shakeCooldown", &CollisionBreak::shakeCooldown);
    self.Field("myRigidbody", &CollisionBreak::myRigidbody);
    self.Field("minVelocityForDestruction", &CollisionBreak::minVelocityForDestruction);
    self.Field("intialPush", &CollisionBreak::intialPush);
    self.Operation("Drop", &CollisionBreak::Drop);
}

void CollisionBreak::Drop() {
    myRigidbody->useGravity = true;
    myRigidbody->AddForce(Object().Forward() * intialPush, ForceMode::Impulse);
}

void CollisionBreak::OnStep() {
    currentVelocity = Length(myRigidbody->velocity);
}

void CollisionBreak::OnContactBegin(const Contact& contact) {
    // Speed in any direction counts, and one equal to the minimum is enough.
    if (currentVelocity < minVelocityForDestruction) return;
    const SceneObject& struck = contact.other->Object();
    const auto damageable = struck.Get<ICanDamage>();
    const auto diggable = struck.Get<ICanDig>();
    const auto crushable = struck.Get<ICanCrush>();
    // An object may offer more than one of these and then gets each call. One that offers none
    // causes no shake.
    if (damageable) damageable->OnDamage(damageAmount, &Object());
    if (diggable) diggable->OnDig(damageAmount);
    if (crushable) crushable->OnCrush();
    if (damageable || diggable || crushable) Shake();
}

void CollisionBreak::Shake() {
    if (Time().Now() <= lastShake + shakeCooldown) return;
    lastShake = Time().Now();
    if (const auto camera = PlayerCamera::Instance()) camera->ShakeCamera(Position(), shakeOnHit);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CollisionBreak>;
