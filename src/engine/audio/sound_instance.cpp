/*
 * Passes calls on to a shared playback and does nothing when there is none. Parameters and
 * position are written into the playback's cue, while a start goes through the sound system.
 */
#include "engine/audio/sound_instance.h"

#include "engine/audio/playback.h"
#include "engine/audio/sound.h"

namespace Engine {

SoundInstance& SoundInstance::operator=(SoundInstance&& other) noexcept {
    if (this != &other) {
        // The old playback needs its Release before the pointer is overwritten, as dropping the
        // pointer alone would not call it.
        Release();
        playback = std::move(other.playback);
    }
    return *this;
}

void SoundInstance::Start() {
    if (playback) Sound().Start(playback);
}

void SoundInstance::Stop(StopMode mode) {
    if (playback) playback->Stop(mode);
}

void SoundInstance::Release() {
    if (playback) playback->Release();
    playback.reset();
}

bool SoundInstance::IsPlaying() const {
    return playback && playback->IsPlaying();
}

void SoundInstance::SetParameter(const std::string& name, float value) {
    // An infinity or NaN is dropped, so the last finite value stays in the cue.
    if (playback && std::isfinite(value)) playback->cue.parameters[name] = value;
}

float SoundInstance::Parameter(const std::string& name) const {
    return playback ? playback->cue.Parameter(name) : 0;
}

void SoundInstance::SetPosition(Vec3 position) {
    if (!playback) return;
    playback->Follow(nullptr);
    playback->cue.position = position;
}

void SoundInstance::AttachTo(Ref<SceneObject> object) {
    if (playback) playback->Follow(object);
}

}  // namespace Engine
