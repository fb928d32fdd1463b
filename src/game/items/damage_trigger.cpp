/*
 * Harms or shoves whatever physics finds within a sphere. DoDamage gathers the solid colliders on
 * the chosen layers and passes them to Strike, which settles on one way to harm the object:
 * digging, fossil damage, a chained explosion or plain damage. DoPush is independent of that and
 * works on rigid bodies.
 */
#include "game/items/damage_trigger.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/camera/player_camera.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/tile_basic.h"
#include "game/items/dynamic_explosion.h"

namespace Tarnwick {

void DamageTrigger::Describe(Description<DamageTrigger>& self) {
    self.Field("shakeScreen", &DamageTrigger::shakeScreen);
    self.Field("cameraShake", &DamageTrigger::cameraShake);
    self.Field("explodeThese", &DamageTrigger::explodeThese);
    self.Field("damage", &DamageTrigger::damage);
    self.Field("radius", &DamageTrigger::radius);
    self.Operation("DoDamage", &DamageTrigger::DoDamage);
}

void DamageTrigger::DoDamage() {
    if (shakeScreen && PlayerCamera::Instance()) PlayerCamera::Instance()->ShakeCamera(Position(), cameraShake);
    const QueryFilter solids{explodeThese, Triggers::Ignore};
    // The center is set to a height of radius, whatever the object's own height, so the sphere
    // rests on y = 0: a radius of 0.6 reaches from 0 to 1.2.
    for (const Ref<Collider>& collider : Physics().OverlapSphere(WithY(Position(), radius), radius, solids)) {
        // An earlier strike in this loop may have destroyed it.
        if (collider) Strike(collider->Object());
    }
}

void DamageTrigger::Strike(SceneObject& struck) {
    const Ref<SceneObject> parent = struck.Parent();
    // The first match wins, so the order matters: a Bridge is a tile that also takes damage, and
    // here it is dug.
    if (const auto tile = struck.Get<TileBasic>()) {
        tile->OnDig(damage);
    } else if (parent && parent->Get<FossilPiece>()) {
        parent->Get<FossilPiece>()->OnDamage(damage, &Object());
    } else if (const auto explosive = struck.Root()->Get<DynamicExplosion>()) {
        explosive->ChainDetonate();
    } else {
        // Tries the object, its parent and then its root; levels in between are not searched.
        Ref<ICanDamage> victim = struck.Get<ICanDamage>();
        if (!victim && parent) victim = parent->Get<ICanDamage>();
        if (!victim) victim = struck.Root()->Get<ICanDamage>();
        if (victim) victim->OnDamage(damage, &Object());
    }
}

void DamageProxy::Describe(Description<DamageProxy>& self) {
    self.Field("target", &DamageProxy::target);
}

void ForcePushAOE::Describe(Description<ForcePushAOE>& self) {
    self.Field("pushRadius", &ForcePushAOE::pushRadius);
    self.Field("pushForce", &ForcePushAOE::pushForce);
    self.Field("upForce", &ForcePushAOE::upForce);
    self.Field("pushMode", &ForcePushAOE::pushMode);
    self.Operation("DoPush", &ForcePushAOE::DoPush);
}

void ForcePushAOE::DoPush() {
    for (const Ref<Collider>& collider : Physics().OverlapSphere(Position(), pushRadius)) {
        Ref<Rigidbody> body = collider->Get<Rigidbody>();
        if (!body) body = collider->Object().Root()->Get<Rigidbody>();
        // Acceleration mode ignores mass, so this division is what makes heavy bodies move less: a
        // force of 100 becomes 25 for a mass of 4.
        if (body) body->AddExplosionForce(pushForce / body->mass, Position(), pushRadius, upForce, pushMode);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::DamageTrigger>;
template class Registered<Tarnwick::DamageProxy>;
template class Registered<Tarnwick::ForcePushAOE>;
