/*
 * Opens a wall to an explosion and records that in the save. OnDamage turns away anything but a
 * DynamicExplosion, sets the item flag, and then starts the effects and two delayed sequences for
 * the chunks. On a later visit OnStart finds the flag under the same GetUID, raises wasExploded
 * and destroys the wall.
 */
#include "game/grid/explodable_wall.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/player_camera.h"
#include "game/core/global_save.h"
#include "game/items/dynamic_explosion.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kPushRadius = 10;

}  // namespace

void ExplodableWall::Describe(Description<ExplodableWall>& self) {
    self.Field("myAnimator", &ExplodableWall::myAnimator);
    self.Field("myEffects", &ExplodableWall::myEffects);
    self.Field("audioExploded", &ExplodableWall::audioExploded);
    self.Field("onExplode", &ExplodableWall::onExplode);
    self.Field("wasExploded", &ExplodableWall::wasExploded);
    self.Field("shakeEffect", &ExplodableWall::shakeEffect);
    self.Field("unparentDelay", &ExplodableWall::unparentDelay);
    self.Field("sadChunksUnparent", &ExplodableWall::sadChunksUnparent);
    self.Field("sadChunkLifetime", &ExplodableWall::sadChunkLifetime);
    self.Field("forceDelay", &ExplodableWall::forceDelay);
    self.Field("sadChunkRigidbodies", &ExplodableWall::sadChunkRigidbodies);
    self.Field("rbExplodeForce", &ExplodableWall::rbExplodeForce);
    self.Field("rbExplodeSource", &ExplodableWall::rbExplodeSource);
    self.Operation("ShowName", &ExplodableWall::ShowName);
}

int ExplodableWall::GetUID() const {
    // The id comes from the position alone, so the wall must stand in the same place when the flag
    // is set and when it is checked.
    return ItemFlagId(Position());
}

void ExplodableWall::OnStart() {
    // Without a PlayerManager the save isn't asked and the wall stays.
    if (!PlayerManager::Instance() || !LiveSave().CheckItemFlag(GetUID())) return;
    wasExploded.Raise();
    Object().Destroy();
}

bool ExplodableWall::OnDamage(float /*amount*/, Ref<SceneObject> damager) {
    if (!damager || !damager->Get<DynamicExplosion>()) return false;
    LiveSave().SetItemFlag(GetUID());
    Run(IESadChunksParent());
    Run(IESadChunksForce());

    myAnimator.SetTrigger("explode");
    if (myEffects) myEffects->Play();
    Sound().PlayOneShot(audioExploded, Position());
    const Ref<PlayerCamera> camera = PlayerCamera::Instance();
    if (camera && shakeEffect && shakeEffect->intensity > 0) camera->ShakeCamera(Position(), *shakeEffect);
    onExplode.Raise();
    return true;
}

Sequence ExplodableWall::IESadChunksParent() {
    co_await Seconds(unparentDelay);
    for (const Ref<SceneObject>& chunk : sadChunksUnparent) {
        if (!chunk) continue;
        chunk->SetActive(true);
        // Cut loose, the chunk no longer goes with the wall if that is moved or destroyed.
        chunk->SetParent({});
        if (sadChunkLifetime > 0) chunk->Destroy(sadChunkLifetime);
    }
}

Sequence ExplodableWall::IESadChunksForce() {
    co_await Seconds(forceDelay);
    // Read after the delay, so a source that moves meanwhile pushes from its new place.
    const Vec3 center = rbExplodeSource ? rbExplodeSource->Position() : Position();
    for (const Ref<Rigidbody>& chunk : sadChunkRigidbodies) {
        if (!chunk) continue;
        // Activated first so that the body can take the push; chunks beyond kPushRadius from the
        // centre get none. A chunk that should both fly and leave the wall has to be in both
        // lists.
        chunk->Object().SetActive(true);
        chunk->AddExplosionForce(rbExplodeForce, center, kPushRadius);
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ExplodableWall>;
