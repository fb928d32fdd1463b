/*
 * Runs one sound event as a set of strands, one for each layer that has variants. Start draws the
 * variants, and Advance, called once a frame, ends loops if asked, works out volume, pitch and
 * filter from the cue's parameters, starts or steers mixer voices and removes strands whose time
 * is up. Stopping only notes fades, which the next Advance hands to the mixer. Time is counted
 * here even without a mixer, so strands end just the same.
 */
#include "engine/audio/playback.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

using Role = SoundLayer::Role;

constexpr float kWidestPitch = 48;
constexpr float kLowestCutOff = 20;

// Steps 1 to count - 1 places on from the last one, so it is not repeated: with last 2 of 4, draws
// of 0, 1 and 2 give 3, 0 and 1. With a count of 1 the result is 0 whatever is drawn. The count
// must not be 0.
size_t DrawAnother(size_t last, size_t count, RandomSource& random) {
    return (last + 1 + random.Index(count - 1)) % count;
}

}  // namespace

void Playback::Follow(Ref<SceneObject> object) {
    followed = object;
    UpdatePosition();
}

void Playback::UpdatePosition() {
    if (followed) cue.position = followed->Position();
}

void Playback::Start(RandomSource& random) {
    // A restart fades out the voices of the run before and empties the strands for the new one.
    Stop(StopMode::FadeOut);
    loopsHaveEnded = false;
    detune = random.Range(-event->data.pitchSpread, event->data.pitchSpread);
    event->lastVariants.resize(event->data.layers.size());
    for (size_t i = 0; i < event->data.layers.size(); ++i) {
        const SoundLayer& layer = event->data.layers[i];
        if (layer.variants.empty()) continue;
        size_t& variant = event->lastVariants[i];
        variant = DrawAnother(variant, layer.variants.size(), random);
        // Strands point into the event's layers, so those must not change while it plays. The
        // shared event keeps them alive.
        strands.push_back({&layer, &layer.variants[variant]});
    }
}

void Playback::Stop(StopMode mode) {
    for (const Strand& strand : strands) Drop(strand, mode == StopMode::FadeOut ? event->data.fadeOut : 0);
    strands.clear();
}

void Playback::Drop(const Strand& strand, float fadeSeconds) {
    // A strand that never got a voice has nothing to fade.
    if (strand.voice != 0) fades.push_back({strand.voice, fadeSeconds});
}

void Playback::Advance(float seconds, Vec2 gain, Mixer* mixer) {
    // Comes before the strands are visited, so that tails begin in the same frame in which the
    // loops end.
    if (!loopsHaveEnded && (isReleased || IsAskedToEndLoops())) EndLoops();

    const VoiceControl control = ControlFor(gain);
    for (Strand& strand : strands) {
        // A waiting tail gets no voice and its time stands still.
        if (strand.layer->role == Role::Tail && !loopsHaveEnded) continue;
        if (mixer) Output(strand, control, *mixer);
        // The frame in which it begins passed before it, and may have been a long one that loaded a level.
        if (strand.hasBegun) strand.elapsed += seconds * control.speed;
        strand.hasBegun = true;
    }
    // A voice that lags behind the frames ends by itself.
    std::erase_if(strands, [](const Strand& strand) {
        return strand.layer->role != Role::Loop && strand.elapsed >= strand.clip->seconds;
    });

    if (mixer) {
        for (const Fade& fade : fades) mixer->FadeOut(fade.voice, fade.seconds);
    }
    // Emptied without a mixer too, or IsIdle could stay false for good.
    fades.clear();
}

bool Playback::IsAskedToEndLoops() const {
    return std::ranges::any_of(event->data.parameters, [&](const auto& entry) {
        const auto& [name, parameter] = entry;
        return parameter.endsLoopsAt && cue.Parameter(name) >= *parameter.endsLoopsAt;
    });
}

void Playback::EndLoops() {
    loopsHaveEnded = true;
    // Tails are heard only if a parameter has reached its threshold. After a mere release they are
    // dropped along with the loops.
    const bool playsTails = IsAskedToEndLoops();
    std::erase_if(strands, [&](const Strand& strand) {
        const bool ends = strand.layer->role == Role::Loop || (strand.layer->role == Role::Tail && !playsTails);
        if (ends) Drop(strand, event->data.fadeOut);
        return ends;
    });
}

VoiceControl Playback::ControlFor(Vec2 gain) const {
    VoiceControl control{.gain = gain * event->data.volume};
    float pitch = detune;
    for (const auto& [name, parameter] : event->data.parameters) {
        const float value = cue.Parameter(name);
        if (parameter.volume) control.gain *= parameter.volume->Evaluate(value);
        if (parameter.pitch) pitch += parameter.pitch->Evaluate(value);
        if (parameter.lowPass) {
            // The upper bound is the cut-off so far, so of several parameters the lowest one wins.
            control.lowPass = Clamp(parameter.lowPass->Evaluate(value), kLowestCutOff, control.lowPass);
        }
    }
    // Pitch is in semitones: 12 doubles the speed, -12 halves it, and the limits of 48 allow from
    // 1/16 to 16 times.
    control.speed = std::exp2(Clamp(pitch, -kWidestPitch, kWidestPitch) / 12);
    return control;
}

void Playback::Output(Strand& strand, VoiceControl control, Mixer& mixer) const {
    for (const auto& [name, volume] : strand.layer->fade) control.gain *= volume.Evaluate(cue.Parameter(name));
    const bool loops = strand.layer->role == Role::Loop;
    if (strand.voice != 0) {
        if (control != strand.control) mixer.Steer(strand.voice, control);
    } else if (!strand.hasBegun || loops) {
        // A loop may join late, for instance when a mixer is connected midway, and tries again
        // each frame until it has a voice. Other strands try only in their first frame, as they
        // would otherwise start from the top when partly over.
        if (auto stream = Open(*strand.clip)) strand.voice = mixer.Start(std::move(stream), loops, control);
    }
    // Kept for comparison, so that the mixer gets an order only when something has changed.
    strand.control = control;
}

std::unique_ptr<SampleStream> Playback::Open(const SoundClip& clip) const {
    if (event->buffer) return SampleStream::OfBuffer(event->buffer);
    const auto file = World::Current().Content().Decoded<std::string>(
        clip.key, [](const std::string& bytes) { return std::make_shared<std::string>(bytes); });
    return file ? SampleStream::OfFile(file) : nullptr;
}

}  // namespace Engine
