#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/camera/cam_shake_params.h"
#include "game/core/interactions.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
}  // namespace Engine

namespace Tarnwick {

/// A wall that only an explosion opens, and for good. Its animation and `onExplode` take it out of the way.
class ExplodableWall : public Component, public ICanDamage {
public:
    AnimatorRef myAnimator;
    Ref<ParticleSystem> myEffects;
    SoundPath audioExploded;
    SceneEvent onExplode;
    SceneEvent wasExploded;  ///< At the start of each later visit, before the wall is removed.
    std::optional<CamShakeParams> shakeEffect;

    float unparentDelay = 0.5f;
    std::vector<Ref<SceneObject>> sadChunksUnparent;
    float sadChunkLifetime = 0;  ///< At 0 they stay.
    float forceDelay = 0.5f;
    std::vector<Ref<Rigidbody>> sadChunkRigidbodies;
    float rbExplodeForce = 200;
    Ref<SceneObject> rbExplodeSource;  ///< The wall itself if none.

    static void Describe(Description<ExplodableWall>& self);

    int GetUID() const;
    void ShowName() { Log::Info("This item's unique name is {}", GetUID()); }

    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    void OnBreak() override {}

private:
    void OnStart() override;

    Sequence IESadChunksParent();
    Sequence IESadChunksForce();
};

}  // namespace Tarnwick
