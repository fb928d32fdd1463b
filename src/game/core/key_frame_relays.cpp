/*
 * Small components that an animation's key frames can call by operation name, passing the call on
 * to an event, to another animator's trigger or to a particle system. Describe lists the fields
 * and operations by name, so a renamed member keeps working for data as long as its string here
 * stays the same.
 */
#include "game/core/key_frame_relays.h"

#include "engine/effects/particle_system.h"

namespace Tarnwick {

void PassOnEvent::Describe(Description<PassOnEvent>& self) {
    self.Field("OnEventFired", &PassOnEvent::OnEventFired);
    self.Operation("FireEvent", &PassOnEvent::FireEvent);
    self.Operation("FireNumberedEvent", &PassOnEvent::FireNumberedEvent);
}

void AnimKeyTrigger::Describe(Description<AnimKeyTrigger>& self) {
    self.Field("triggerName", &AnimKeyTrigger::triggerName);
    self.Field("targetAnimator", &AnimKeyTrigger::targetAnimator);
    self.Operation("TriggerTrigger", &AnimKeyTrigger::TriggerTrigger);
}

void AnimTriggerParticles::Describe(Description<AnimTriggerParticles>& self) {
    self.Field("particleSystems", &AnimTriggerParticles::particleSystems);
    self.Operation("PlayParticles", &AnimTriggerParticles::PlayParticles);
}

void AnimTriggerParticles::PlayParticles(int index) {
    // The index comes from outside the code, so an index off the list and an empty entry both end
    // in the warning below instead of a call through nothing.
    if (HasIndex(particleSystems, index) && particleSystems[index]) return particleSystems[index]->Play();
    Log::Warning(
        *this,
        "Trying to play Particle System with index of {} on {} but can't, because there is no such Particle System.",
        index, Name());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PassOnEvent>;
template class Registered<Tarnwick::AnimKeyTrigger>;
template class Registered<Tarnwick::AnimTriggerParticles>;
