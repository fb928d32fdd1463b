/*
 * Runs a charge from its trigger to its smoke. Use, damage, crushing, breaking, lava and a start
 * flag all end in SetOff, which lets the first of them through and starts Explode as a sequence.
 * Explode burns the fuse if asked, calls Burst to take the charge out of play, and then hands what
 * it found in range to Strike over several frames. The object outlives its own blast, because the
 * sequence runs on it and victims receive it as their damager.
 */
#include "game/items/dynamic_explosion.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/core/save_with_level.h"
#include "game/items/bridge.h"
#include "game/players/player_manager.h"
#include "game/ui/prompt_factory.h"

namespace Tarnwick {
namespace {

constexpr float kSmokeTime = 4;

Sequence TwoFrames() {
    co_await FrameEnd();
    co_await FrameEnd();
}

// Looks at the struck object, then its parent, then its root, and takes the first that can be
// damaged. Levels in between are passed over: in root > a > b > c, a hit on c asks c, b and root,
// but not a.
Ref<ICanDamage> VictimOf(SceneObject& struck) {
    for (const Ref<SceneObject>& object : {Ref<SceneObject>(&struck), struck.Parent(), struck.Root()}) {
        if (const Ref<ICanDamage> victim = object ? object->Get<ICanDamage>() : nullptr) return victim;
    }
    return {};
}

}  // namespace

void DynamicExplosion::Describe(Description<DynamicExplosion>& self) {
    self.Base<PickupAndHold>();
    self.Field("fuseTime", &DynamicExplosion::fuseTime);
    self.Field("damage", &DynamicExplosion::damage);
    self.Field("delayPerStep", &DynamicExplosion::delayPerStep);
    self.Field("cameraShake", &DynamicExplosion::cameraShake);
    self.Field("myAnimator", &DynamicExplosion::myAnimator);
    self.Field("usable", &DynamicExplosion::usable);
    self.Field("explodeOnStart", &DynamicExplosion::explodeOnStart);
    self.Field("shakeScreen", &DynamicExplosion::shakeScreen);
    self.Field("explosionSound", &DynamicExplosion::explosionSound);
    self.Field("fuseSound", &DynamicExplosion::fuseSound);
    self.Field("explodeThese", &DynamicExplosion::explodeThese);
    self.Field("explosionForce", &DynamicExplosion::explosionForce);
    self.Field("explosionRadius", &DynamicExplosion::explosionRadius);
    self.Field("upwardsModifier", &DynamicExplosion::upwardsModifier);
    self.Field("forceMode", &DynamicExplosion::forceMode);
    self.Field("myHealth", &DynamicExplosion::myHealth);
    self.Field("promptFactory", &DynamicExplosion::promptFactory);
    self.Operation("ChainDetonate", &DynamicExplosion::ChainDetonate);
}

void DynamicExplosion::OnStart() {
    // This lights the fuse rather than skipping it, so with the default fuseTime the burst comes 4
    // seconds after the start.
    if (explodeOnStart) SetOff(Fuse::Burn);
}

bool DynamicExplosion::OnUse(Ref<PlayerBehaviour> /*who*/) {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // SetOff would refuse a lit charge as well, but only after the use had been reported to the
    // player manager.
    if (!players->allowItems || detonated || !usable) return false;
    players->PlayerUsedItem(ItemType::Dynamite);
    return SetOff(Fuse::Burn);
}

bool DynamicExplosion::OnDamage(float amount, Ref<SceneObject> /*damager*/) {
    myHealth -= amount;
    // True while it survives or when this hit sets it off. With health 1, a hit of 0.4 leaves 0.6
    // and returns true; a hit of 100 detonates it. A hit during the fuse returns false once health
    // is gone, and the fuse burns on.
    return myHealth > 0 || SetOff(Fuse::Skip);
}

void DynamicExplosion::OnFall() {
    if (Loader::Instance()->currentWorldType == World::Lava) return OnBreak();
    if (const Ref<Rigidbody> body = Get<Rigidbody>()) body->constraints = Constraints::None;
    RemoveCollider();
}

bool DynamicExplosion::SetOff(Fuse fuse) {
    if (std::exchange(detonated, true)) return false;
    Run(Explode(fuse));
    return true;
}

Sequence DynamicExplosion::Explode(Fuse fuse) {
    if (fuse == Fuse::Burn) {
        myAnimator.SetTrigger("FuseLit");
        // Kept in a member so that OnDisable can release the sound if the charge is disabled
        // before the fuse ends.
        burning = Sound().Create(fuseSound);
        burning.AttachTo(&Object());
        burning.Start();
        co_await Seconds(fuseTime);
        burning.Stop(StopMode::Immediate);
    }
    myAnimator.SetTrigger("Explode");
    // A charge set off by another's blast waits here, so the bursts of a chain fall in different
    // frames.
    if (fuse == Fuse::Skip) co_await TwoFrames();

    const Vec3 center = Position();
    Burst();
    const auto targets = Physics().OverlapSphere(center, explosionRadius, {explodeThese, Triggers::Ignore});
    co_await TwoFrames();

    for (const Ref<Collider>& target : targets) {
        // Targets were gathered before the waits, so one may be gone by its turn. Bridges skip the
        // delay below, and neighbouring bridge entries are therefore hit in the same frame.
        if (const Ref<Bridge> bridge = target ? target->Get<Bridge>() : nullptr) {
            bridge->OnDamage(static_cast<float>(damage), &Object());
            continue;
        }
        if (target && &target->Object() != &Object()) Strike(*target, center);
        // Three crates at 0.05 seconds each stretch the blast over about 0.15 seconds. The smoke
        // time below starts after the last step, not at the burst.
        co_await Seconds(delayPerStep);
    }
    Object().Destroy(kSmokeTime);
}

void DynamicExplosion::Burst() {
    Sound().PlayOneShot(explosionSound, Position());
    const Ref<PlayerCamera> camera = PlayerCamera::Instance();
    if (shakeScreen && camera) camera->ShakeCamera(Position(), cameraShake);
    ForceDrop();
    RemoveCollider();
    SetHasBody(false);
    // Saved while its smoke clears, it would come back whole.
    if (const Ref<SaveWithLevel> saved = Get<SaveWithLevel>()) saved->Remove();
}

void DynamicExplosion::Strike(Collider& target, Vec3 center) {
    // The first match wins: a tile is dug, a damageable object is hurt, and the push is left for
    // bodies that are neither.
    if (const Ref<TileBasic> tile = target.Get<TileBasic>()) {
        tile->OnDig(static_cast<float>(damage));
    } else if (const Ref<ICanDamage> victim = VictimOf(target.Object())) {
        victim->OnDamage(static_cast<float>(damage), &Object());
    } else if (const Ref<Rigidbody> body = target.AttachedBody()) {
        body->AddExplosionForce(explosionForce, center, explosionRadius, upwardsModifier, forceMode);
    }
}

void DynamicExplosion::SetBuyable(bool canBeBought) {
    if (purchased) return;
    pickupable = canBeBought;
    // While it is held the body is left as it is; only the right to pick it up changes.
    if (!isHeld) SetHasBody(canBeBought);
}

bool DynamicExplosion::CanBeUsed() const {
    return Loader::Instance()->currentWorldType != World::Lab && !isHeld;
}

void DynamicExplosion::OnTouchStart(Ref<PlayerBehaviour> who) {
    useBubble.OnTouchStart(*promptFactory, who, CanBeUsed());
}

void DynamicExplosion::OnTouchEnd(Ref<PlayerBehaviour> who) {
    useBubble.OnTouchEnd(*promptFactory, who);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::DynamicExplosion>;
