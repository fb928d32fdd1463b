/*
 * Keeps parameter values apart from the sounding they shape, so that a replay starts with the
 * values set before it.
 */
#include "engine/audio/sound_emitter.h"

namespace Engine {

void SoundEmitter::Describe(Description<SoundEmitter>& emitter) {
    emitter.Field("event", &SoundEmitter::event);
    emitter.Field("playOnEnable", &SoundEmitter::playOnEnable);
    emitter.Operation("Play", &SoundEmitter::Play);
    emitter.Operation("Stop", &SoundEmitter::Stop);
}

void SoundEmitter::Play() {
    instance = Sound().Create(event);
    instance.AttachTo(&Object());
    // Values set while another instance was held, or none, reach the new one here, before it
    // starts.
    for (const auto& [name, value] : parameters) instance.SetParameter(name, value);
    instance.Start();
}

void SoundEmitter::SetParameter(const std::string& name, float value) {
    parameters[name] = value;
    instance.SetParameter(name, value);
}

void SoundEmitter::OnEnable() {
    if (playOnEnable) Play();
}

}  // namespace Engine

template class Registered<Engine::SoundEmitter>;
