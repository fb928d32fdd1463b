#pragma once

#include <span>
#include <vector>

#include "engine/base/codec.h"
#include "engine/base/random_source.h"

// The building blocks of synthesis. Times are seconds and frequencies hertz.
namespace Bake::Sounds {

using namespace Engine;

inline constexpr int kRate = 44100;

/// One channel of samples.
using Signal = std::vector<float>;

inline size_t SamplesIn(float seconds) {
    return static_cast<size_t>(std::max(0, RoundToInt(seconds * kRate)));
}
inline float SecondsOf(size_t samples) {
    return static_cast<float>(samples) / kRate;
}
inline float FromDecibels(float decibels) {
    return std::pow(10.0f, decibels / 20);
}
inline float FromSemitones(float semitones) {
    return std::exp2(semitones / 12);
}

/// The key number of a note such as "c4" (60), "f#3" or "bb5".
std::optional<int> KeyNamed(std::string_view name);
inline float HertzOf(int key) {
    return 440 * FromSemitones(static_cast<float>(key - 69));
}

/// A frequency that glides evenly in pitch through its points. Content gives hertz, a note or a list of either.
struct Sweep {
    std::vector<float> points;

    explicit operator bool() const { return !points.empty(); }
    float At(float fraction) const;
    Sweep Scaled(float factor) const;
};

/// One partial of something struck or plucked.
struct Mode {
    float ratio = 1;
    float gain = 1;
    float decay = 1;  ///< Time to fall by 60 dB, as a fraction of the whole.
};

enum class Pass { Low, Band, High };

Signal Noise(float seconds, RandomSource& random);
Signal Ring(float hertz, float seconds, std::span<const Mode> modes);
void Filter(Signal& signal, Pass pass, const Sweep& cutOff, float resonance = 0.7f);

/// Rises, stays level and then dies away, to reach nothing at the signal's end.
void Decay(Signal& signal, float attack, float hold = 0);
/// Eases both ends. Two such fades of unrelated signals overlap at an even power.
void FadeEnds(Signal& signal, float in, float out);

/// Lengthens the target if need be.
void Add(Signal& target, const Signal& source, float gain = 1, float at = 0);
void Scale(Signal& signal, float gain);
float Peak(const Signal& signal);
void Normalize(Signal& signal);
/// The root mean square of the loudest tenth of a second, with less weight on the depths, as the ear has it.
float Loudness(Signal signal);

/// Lays what sounds past the end of a loop over its beginning.
void Wrap(Signal& signal, float seconds);
void TrimSilence(Signal& signal);

}  // namespace Bake::Sounds

template <>
struct Engine::Codec<Bake::Sounds::Sweep> {
    static void Read(Bake::Sounds::Sweep& sweep, const Value& value, Reader& reader);
};
