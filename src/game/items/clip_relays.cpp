/*
 * Lets key frames play sounds, run emitters and raise scene events. The Describe methods publish
 * the lists and events as fields and the methods as operations, so that a clip can call them by
 * name. Indexed calls check their index first, so a clip that asks for an entry its object lacks
 * does nothing.
 */
#include "game/items/clip_relays.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_emitter.h"

namespace Tarnwick {

void AudioAnimTrigger::Describe(Description<AudioAnimTrigger>& self) {
    self.Field("audioClips", &AudioAnimTrigger::audioClips);
    self.Field("eventEmitters", &AudioAnimTrigger::eventEmitters);
    // Clips call by this string, so changing it cuts off the key frames that use it.
    self.Operation("TriggerAudioClip", &AudioAnimTrigger::TriggerAudioClip);
    self.Operation("PlayEventEmitter", &AudioAnimTrigger::PlayEventEmitter);
    self.Operation("StopEventEmitter", &AudioAnimTrigger::StopEventEmitter);
}

void AudioAnimTrigger::TriggerAudioClip(int index) {
    if (HasIndex(audioClips, index)) Sound().PlayOneShot(audioClips[index], Position());
}

void AudioAnimTrigger::PlayEventEmitter(int index) {
    // Unlike a one-shot, an emitter can be stopped later, by passing the same index to
    // StopEventEmitter.
    if (HasIndex(eventEmitters, index)) eventEmitters[index]->Play();
}

void AudioAnimTrigger::StopEventEmitter(int index) {
    if (HasIndex(eventEmitters, index)) eventEmitters[index]->Stop();
}

void FootstepTriggerer::Describe(Description<FootstepTriggerer>& self) {
    self.Field("triggerSounds", &FootstepTriggerer::triggerSounds);
    self.Operation("PlaySound", &FootstepTriggerer::PlaySound);
}

void FootstepTriggerer::PlaySound(int index) {
    // With two sounds listed, 0 and 1 play and 2 is ignored.
    if (HasIndex(triggerSounds, index)) Sound().PlayOneShot(triggerSounds[index], Position());
}

void AnimEventEvent::Describe(Description<AnimEventEvent>& self) {
    self.Field("Event1", &AnimEventEvent::Event1);
    self.Field("Event2", &AnimEventEvent::Event2);
    self.Field("Event3", &AnimEventEvent::Event3);
    // These take no index, so a further event needs a field, a method and an operation of its own.
    self.Operation("FireEvent1", &AnimEventEvent::FireEvent1);
    self.Operation("FireEvent2", &AnimEventEvent::FireEvent2);
    self.Operation("FireEvent3", &AnimEventEvent::FireEvent3);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::AudioAnimTrigger>;
template class Registered<Tarnwick::FootstepTriggerer>;
template class Registered<Tarnwick::AnimEventEvent>;
