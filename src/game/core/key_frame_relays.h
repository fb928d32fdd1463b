#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

/// Turns a clip's key frames into events that code can hear.
class PassOnEvent : public Component {
public:
    SceneEvent OnEventFired;
    Event<int> OnEventFiredNumbered;

    static void Describe(Description<PassOnEvent>& self);

    void FireEvent() { OnEventFired.Raise(); }
    void FireNumberedEvent(int number) { OnEventFiredNumbered.Raise(number); }
};

/// Lets a key frame set a trigger of another animator.
class AnimKeyTrigger : public Component {
public:
    std::string triggerName;
    AnimatorRef targetAnimator;

    static void Describe(Description<AnimKeyTrigger>& self);

    void TriggerTrigger() { targetAnimator.SetTrigger(triggerName); }
};

/// Particle systems for key frames to play by index.
class AnimTriggerParticles : public Component {
public:
    std::vector<Ref<ParticleSystem>> particleSystems;

    static void Describe(Description<AnimTriggerParticles>& self);

    void PlayParticles(int index);
};

}  // namespace Tarnwick
