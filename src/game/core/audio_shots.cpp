/*
 * Plays one-shot sounds at the owner's position, either whenever the component is enabled or when
 * something calls the trigger with an index.
 */
#include "game/core/audio_shots.h"

#include "engine/audio/sound.h"

namespace Tarnwick {

void AudioShotWhenEnabled::Describe(Description<AudioShotWhenEnabled>& self) {
    self.Field("audioClip", &AudioShotWhenEnabled::audioClip);
}

void AudioShotWhenEnabled::OnEnable() {
    Sound().PlayOneShot(audioClip, Position());
}

void AudioShotTrigger::Describe(Description<AudioShotTrigger>& self) {
    self.Field("audioShots", &AudioShotTrigger::audioShots);
    self.Field("onlyPlayOnce", &AudioShotTrigger::onlyPlayOnce);
    self.Operation("TriggerAudioShot", &AudioShotTrigger::TriggerAudioShot);
}

void AudioShotTrigger::TriggerAudioShot(int index) {
    if (played || !HasIndex(audioShots, index)) return;
    Sound().PlayOneShot(audioShots[index], Position());
    // This is set only after a sound has played, so an index out of range doesn't use up the
    // single play.
    played = onlyPlayOnce;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::AudioShotWhenEnabled>;
template class Registered<Tarnwick::AudioShotTrigger>;
