#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

/// A prop that stirs when a player walks into or against it.
class TouchAnimate : public Component, public ContactListener {
public:
    AnimatorRef myAnimator;
    Ref<ParticleSystem> myParticles;  ///< Played as a player leaves its trigger.
    std::string triggerName = "animate";
    std::string boolName = "animating";  ///< Without one, nothing happens on leaving.
    float cooldown = 1;                  ///< Seconds between two triggers.
    SoundPath onEnterSound;
    SoundPath onExitSound;

    static void Describe(Description<TouchAnimate>& self);

private:
    void OnTriggerEnter(Collider& other) override { Enter(other); }
    void OnTriggerExit(Collider& other) override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    void Enter(const Collider& other);
    /// Tells whether it counted.
    bool Leave(const Collider& other);

    float lastInteractTime = 0;  ///< When the cooldown ends.
};

/// Water that ripples under each player who wades in its trigger.
class TouchAnimatePond : public Component, public ContactListener {
public:
    Ref<ParticleSystem> myParticles;

    static void Describe(Description<TouchAnimatePond>& self);

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { FollowWithRipples(other); }
    void OnTriggerExit(Collider& other) override;

    /// Gives the ripples that it has moved; none unless the collider is a player.
    Ref<ParticleSystem> FollowWithRipples(const Collider& other);

    std::vector<Ref<ParticleSystem>> allParticles;  ///< By `playerID`.
};

}  // namespace Tarnwick
