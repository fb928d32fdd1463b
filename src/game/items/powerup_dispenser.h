#pragma once

#include "engine/audio/sound_path.h"
#include "engine/physics/contact_listener.h"
#include "game/core/prelude.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnwick {

class Powerup;

/// A pond that gives its power-up to every player who steps in without one of that kind.
class PowerupDispenser : public Component, public ContactListener {
public:
    Ref<Powerup> myPowerup;
    Ref<ParticleSystem> fx;
    SoundPath audioActivate = "event:/SFX/Powerpond_Activate";

    static void Describe(Description<PowerupDispenser>& self);

private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Tarnwick
