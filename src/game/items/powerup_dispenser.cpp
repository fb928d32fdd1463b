/*
 * Gives a player who enters its trigger a fresh copy of one powerup.
 */
#include "game/items/powerup_dispenser.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "game/items/powerup.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

void PowerupDispenser::Describe(Description<PowerupDispenser>& self) {
    self.Field("myPowerup", &PowerupDispenser::myPowerup);
    self.Field("fx", &PowerupDispenser::fx);
    self.Field("audioActivate", &PowerupDispenser::audioActivate);
}

void PowerupDispenser::OnTriggerEnter(Collider& other) {
    // The collider may sit anywhere below the player, so the search starts from the root of its
    // hierarchy.
    const Ref<PlayerBehaviour> player = other.Object().Root()->Get<PlayerBehaviour>();
    // Asked before the effect and the sound, so a player who can't take the powerup sets off
    // neither.
    if (!player || !player->CanGetPowerup(myPowerup)) return;
    if (fx) fx->Play();
    Sound().PlayOneShot(audioActivate, Position());
    Instantiate(myPowerup)->Activate(player);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PowerupDispenser>;
