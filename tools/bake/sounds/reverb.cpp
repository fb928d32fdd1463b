#include "bake/sounds/reverb.h"

namespace Bake::Sounds {
namespace {

/// In samples; primes, so that no two echoes keep falling together.
constexpr std::array<size_t, 8> kLineLengths{1087, 1361, 1693, 1997, 2383, 2777, 3181, 3659};
constexpr std::array<size_t, 4> kDiffuserLengths{149, 211, 379, 571};
constexpr float kDiffusion = 0.62f;
constexpr float kBrightness = 0.5f;

void Diffuse(Signal& signal, size_t length) {
    Signal line(length);
    for (size_t i = 0; i < signal.size(); ++i) {
        float& held = line[i % length];
        const float fed = signal[i] + kDiffusion * held;
        signal[i] = held - kDiffusion * fed;
        held = fed;
    }
}

struct DelayLine {
    Signal samples;
    float keep = 0;
    size_t cursor = 0;
    float dulled = 0;
};

}  // namespace

// Delay lines that feed one another through a reflection, which mixes them without gain or loss.
std::array<Signal, 2> Reverberate(Signal sound, float seconds) {
    sound.resize(sound.size() + SamplesIn(seconds));
    Filter(sound, Pass::High, {{160}});
    Filter(sound, Pass::Low, {{5000}});
    // An offset far below hearing keeps the echoes clear of denormal numbers, which are slow.
    for (float& sample : sound) sample += 1e-12f;
    for (const size_t length : kDiffuserLengths) Diffuse(sound, length);

    std::vector<DelayLine> lines;
    for (const size_t length : kLineLengths) {
        lines.push_back({Signal(length), FromDecibels(-60 * SecondsOf(length) / seconds)});
    }
    const float gain = 0.45f / std::sqrt(seconds);
    std::array<Signal, 2> echo{Signal(sound.size()), Signal(sound.size())};
    for (size_t i = 0; i < sound.size(); ++i) {
        float sum = 0;
        for (DelayLine& line : lines) {
            line.dulled += (line.samples[line.cursor] * line.keep - line.dulled) * kBrightness;
            sum += line.dulled;
        }
        for (size_t n = 0; n < lines.size(); ++n) {
            DelayLine& line = lines[n];
            echo[n % 2][i] += (n & 2 ? -gain : gain) * line.dulled;
            line.samples[line.cursor] = sound[i] + lines[(n + 1) % lines.size()].dulled - sum * 2 / kLineLengths.size();
            if (++line.cursor == line.samples.size()) line.cursor = 0;
        }
    }
    return echo;
}

}  // namespace Bake::Sounds
