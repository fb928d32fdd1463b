#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/interactions.h"
#include "game/core/save_with_level.h"

namespace Engine {
class DecalProjector;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

/// Dirt on the floor that shrinks with each stroke of a brush until it is gone.
class SweepyDirt : public SaveWithLevel, public ICanSweep {
public:
    int dirtiness = 3;  ///< The strokes that it takes in all.
    int currentDirtiness = 3;
    float sweepTweenTime = 0.3f;  ///< Seconds.
    Ref<Collider> myCollider;
    Ref<ParticleSystem> particles;
    Ref<SceneObject> decal;
    Ref<DecalProjector> decalRenderer;
    Curve scaleDownCurve;                            ///< Its size by the share of dirt that is left.
    SoundPath audioSweep = "event:/SFX/Dirt_Sweep";  ///< For each stroke that takes some away.

    static void Describe(Description<SweepyDirt>& self);

    /// The player may be none.
    bool OnUse(Ref<PlayerBehaviour> player) override;
    std::string GetExtraData() override;
    void ProcessExtraData(const std::string& extra) override;

private:
    void CheckContent(std::vector<std::string>& faults) const override;
    void OnCreate() override;
    Sequence LerpMat();
    /// The share of the dirt that is left.
    float NormalizedDirtiness() const;
    float SizeFactor() const;

    Vec3 originalScale{1};
};

}  // namespace Tarnwick
