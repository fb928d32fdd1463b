#pragma once

#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_cue.h"
#include "engine/audio/sound_event.h"
#include "engine/audio/sound_instance.h"
#include "engine/base/random_source.h"

namespace Engine {

/// An event, and what one world remembers of its starts.
struct LoadedEvent {
    SoundEvent data;
    std::shared_ptr<const SampleBuffer> buffer;  ///< If set, it is played in place of any clip.
    std::vector<size_t> lastVariants;            ///< For each layer.
    std::optional<float> lastStart;              ///< Real time.
};

/// The state behind a `SoundInstance`. It keeps time by the frames, never by the mixer, so a run goes the same with
/// and without sound output.
class Playback {
public:
    Playback(std::string path, std::shared_ptr<LoadedEvent> event) : cue{std::move(path)}, event(std::move(event)) {}

    SoundCue cue;

    LoadedEvent& Event() const { return *event; }
    void Follow(Ref<SceneObject> object);

    void Start(RandomSource& random);
    void Stop(StopMode mode);
    void Release() { isReleased = true; }
    bool IsPlaying() const { return !strands.empty(); }

    /// Moves on by real seconds and tells the mixer, if there is one. `gain` comes from the bus and the position.
    void Advance(float seconds, Vec2 gain, Mixer* mixer);
    /// It has nothing more to tell the mixer.
    bool IsIdle() const { return strands.empty() && fades.empty(); }
    void UpdatePosition();

private:
    /// The playing of one layer.
    struct Strand {
        const SoundLayer* layer;
        const SoundClip* clip;
        bool hasBegun = false;
        float elapsed = 0;
        Mixer::VoiceId voice = 0;
        VoiceControl control;
    };
    struct Fade {
        Mixer::VoiceId voice;
        float seconds;
    };

    VoiceControl ControlFor(Vec2 gain) const;
    bool IsAskedToEndLoops() const;
    void EndLoops();
    void Drop(const Strand& strand, float fadeSeconds);
    void Output(Strand& strand, VoiceControl control, Mixer& mixer) const;
    std::unique_ptr<SampleStream> Open(const SoundClip& clip) const;

    std::shared_ptr<LoadedEvent> event;
    Ref<SceneObject> followed;
    std::vector<Strand> strands;
    std::vector<Fade> fades;
    float detune = 0;  ///< Semitones.
    bool loopsHaveEnded = false;
    bool isReleased = false;
};

}  // namespace Engine
