#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/core/interactions.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

/// A cobweb or the like, which a few strokes of the brush clean. Without a collider it counts the strokes near it.
class SweepInteract : public Component, public ICanSweep {
public:
    float cleanDelay = 0;  ///< Seconds from being clean to being removed.
    float dirtiness = -1;  ///< Strokes left; below 0 it never gets clean.
    bool isEnabled = true;
    SceneEvent onSweep;  ///< Not for the stroke that cleans it.
    SceneEvent onClean;
    SoundPath audioSweep = "event:/SFX/Dirt_Sweep";  ///< For every stroke that finds it dirty.
    float sweepRadius = 0.5f;
    AnimatorRef animator;
    std::string sweepTriggerName = "digged";
    std::string cleanTriggerName = "broken";
    Ref<ParticleSystem> dustFX;
    Ref<SceneObject> cleanPrefab;  ///< Takes its place. Without one it stays.
    bool cleanFxInheritScale = true;
    Ref<SceneObject> shrinkThis;
    Curve shrinkRate;  ///< From the fraction of dirt that is left to the fraction of size.
    Vec3 endScalePercentage{1, 0.01f, 1};

    static void Describe(Description<SweepInteract>& self);

    bool OnUse(Ref<PlayerBehaviour> who) override;

private:
    void OnCreate() override;
    void OnStart() override;

    void Shrink();
    void BecomeClean();

    float maxDirtiness = -1;
    Vec3 startScale;
};

}  // namespace Tarnwick
