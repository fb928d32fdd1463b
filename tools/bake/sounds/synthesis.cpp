/*
 * Makes and shapes mono signals: noise and struck tones are generated into sample vectors, which
 * the other functions then filter, fade, mix, measure and trim in place. Lengths in seconds become
 * sample counts at one fixed rate. Frequencies that move over time are held as sweeps, which the
 * filter samples as it runs and which content may write as numbers or note names.
 */
#include "bake/sounds/synthesis.h"

#include <utility>

#include "engine/base/text.h"

namespace Bake::Sounds {
namespace {

constexpr float kHighestFrequency = 0.42f * kRate;
/// The natural logarithm of a fall by 60 dB.
constexpr float kDiesAway = 6.9f;

}  // namespace

std::optional<int> KeyNamed(std::string_view name) {
    // A letter's index here is its distance from C in semitones, and the spaces stand for the
    // black keys. So "f#3" gives 12 * (3 + 1) + 5 + 1 = 54, and "bb5" gives 12 * 6 + 11 - 1 = 82.
    constexpr std::string_view kLetters = "c d ef g a b";
    if (name.size() < 2 || name[0] == ' ') return std::nullopt;
    const size_t letter = kLetters.find(name[0]);
    const int accidental = (name[1] == '#') - (name[1] == 'b');
    const auto octave = ParseNumber(name.substr(accidental == 0 ? 1 : 2));
    if (letter == std::string_view::npos || !octave || *octave < 0 || *octave > 9) return std::nullopt;
    return 12 * (static_cast<int>(*octave) + 1) + static_cast<int>(letter) + accidental;
}

// Needs at least one point. Between points the ratio is spread evenly, not the difference: halfway
// from 200 to 800 lies 400, not 500.
float Sweep::At(float fraction) const {
    if (points.size() == 1) return points[0];
    const float place = Clamp01(fraction) * static_cast<float>(points.size() - 1);
    // Stopping at the last pair lets fraction 1 reach the final point, with an exponent of 1,
    // instead of reading past the end.
    const size_t from = std::min(static_cast<size_t>(place), points.size() - 2);
    return points[from] * std::pow(points[from + 1] / points[from], place - static_cast<float>(from));
}

Sweep Sweep::Scaled(float factor) const {
    Sweep scaled = *this;
    Scale(scaled.points, factor);
    return scaled;
}

Signal Noise(float seconds, RandomSource& random) {
    Signal noise(SamplesIn(seconds));
    for (float& sample : noise) sample = random.Range(-1, 1);
    return noise;
}

// Each partial is a decaying sine from a two-term recurrence, which needs one sine and one cosine
// per mode instead of one per sample. Sample 0 stays at zero, where a sine begins.
Signal Ring(float hertz, float seconds, std::span<const Mode> modes) {
    Signal signal(SamplesIn(seconds));
    for (const Mode& mode : modes) {
        if (hertz * mode.ratio > kHighestFrequency) continue;
        // The factor per sample that adds up to a fall by 60 dB after `decay * seconds`. It is a
        // double, as is the state, because rounding errors build up in the recurrence.
        const double damping = std::exp(-kDiesAway / double{mode.decay * seconds * kRate});
        const double turn = 2 * kPi * hertz * mode.ratio / kRate;
        const double feedback = 2 * damping * std::cos(turn);
        double before = 0;
        double now = mode.gain * std::sin(turn);
        // By one and a half times its decay time a partial is 90 dB down, so the rest is not
        // computed.
        const size_t end = std::min(signal.size(), SamplesIn(1.5f * mode.decay * seconds));
        for (size_t i = 1; i < end; ++i) {
            signal[i] += static_cast<float>(now);
            before = std::exchange(now, feedback * now - damping * damping * before);
        }
    }
    FadeEnds(signal, 0.0007f, 0.1f * seconds);
    return signal;
}

// A state-variable filter, which stays stable while its cut-off moves.
void Filter(Signal& signal, Pass pass, const Sweep& cutOff, float resonance) {
    constexpr size_t kRetuneEvery = 32;
    const float damping = 1 / resonance;
    float tuning = 0;
    float bandState = 0;
    float lowState = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        if (i % kRetuneEvery == 0) {
            const float hertz = cutOff.At(SecondsOf(i) / SecondsOf(signal.size()));
            // The cap keeps the tangent well short of its pole at half the sample rate.
            tuning = std::tan(kPi * std::min(hertz, kHighestFrequency) / kRate);
            // Clearing tiny leftovers keeps the states from sinking into denormal numbers, which
            // are slow on many processors.
            if (std::abs(bandState) + std::abs(lowState) < 1e-15f) bandState = lowState = 0;
        }
        const float band = (bandState + tuning * (signal[i] - lowState)) / (1 + tuning * (tuning + damping));
        const float low = lowState + tuning * band;
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // One step yields all three outputs. Scaling the band by the damping gives it a gain of 1
        // at the cut-off whatever the resonance, and the high pass is what the other two leave
        // over.
        signal[i] = pass == Pass::Low ? low : pass == Pass::Band ? damping * band : signal[i] - damping * band - low;
    }
}

void Decay(Signal& signal, float attack, float hold) {
    constexpr float kSteepness = 4.5f;
    const float end = SecondsOf(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        const float time = SecondsOf(i);
        const float fall = time > attack + hold ? InverseLerp(attack + hold, end, time) : 0;
        // The exponential alone would still stand at about 0.011 at the end; the cubic factor
        // takes it down to nothing. With an attack of 0 the first branch is not entered, so
        // nothing is divided by zero.
        signal[i] *= (time < attack ? SmoothStep(0, 1, time / attack) : 1) * std::exp(-kSteepness * fall) *
                     (1 - fall * fall * fall);
    }
}

void FadeEnds(Signal& signal, float in, float out) {
    // Takes an iterator so that the same rising curve serves both ends, the far one through a
    // reverse iterator. The quarter sine is what keeps the power even, as the squares of sine and
    // cosine add up to 1.
    const auto fade = [&](auto sample, float seconds) {
        const size_t count = std::min(SamplesIn(seconds), signal.size());
        for (size_t i = 0; i < count; ++i) *sample++ *= std::sin(kPi / 2 * SecondsOf(i) / SecondsOf(count));
    };
    fade(signal.begin(), in);
    fade(signal.rbegin(), out);
}

void Add(Signal& target, const Signal& source, float gain, float at) {
    const size_t offset = SamplesIn(at);
    target.resize(std::max(target.size(), offset + source.size()));
    for (size_t i = 0; i < source.size(); ++i) target[offset + i] += gain * source[i];
}

void Scale(Signal& signal, float gain) {
    for (float& sample : signal) sample *= gain;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (const float sample : signal) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Normalize(Signal& signal) {
    // A silent signal stays as it is, for there is no peak to divide by.
    if (const float peak = Peak(signal); peak > 0) Scale(signal, 1 / peak);
}

// Takes a copy, because the filter changes it. The energy is a running sum: the new sample's
// square goes in and the one that leaves the window comes out. A signal shorter than the window is
// still divided by the whole window, and so counts as quieter.
float Loudness(Signal signal) {
    Filter(signal, Pass::High, {{90}}, 0.5f);
    const size_t window = SamplesIn(0.1f);
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / static_cast<double>(window)));
}

void Wrap(Signal& signal, float seconds) {
    const size_t length = std::max<size_t>(1, SamplesIn(seconds));
    // A tail longer than the loop goes round as often as it must: with a length of 3, samples 3
    // and 6 both land on sample 0.
    for (size_t i = length; i < signal.size(); ++i) signal[i % length] += signal[i];
    signal.resize(length);
}

void TrimSilence(Signal& signal) {
    // The threshold is relative to the peak, so quiet and loud signals are trimmed alike. A signal
    // of pure silence ends up empty.
    const float threshold = Peak(signal) * FromDecibels(-56);
    while (!signal.empty() && std::abs(signal.back()) <= threshold) signal.pop_back();
    // Fading the last tenth of what remains avoids a click at the cut.
    FadeEnds(signal, 0, 0.1f * SecondsOf(signal.size()));
}

}  // namespace Bake::Sounds

void Engine::Codec<Bake::Sounds::Sweep>::Read(Bake::Sounds::Sweep& sweep, const Value& value, Reader& reader) {
    sweep.points.clear();
    for (const Value& point : value.IsList() ? value.Items() : std::vector{value}) {
        const std::optional<int> key = Bake::Sounds::KeyNamed(point.AsString());
        // Zero and negative frequencies are refused because the glide works with ratios of
        // neighbouring points.
        if (!key && point.AsFloat() <= 0) return reader.Expected(point, "a frequency or a note such as f#4");
        sweep.points.push_back(key ? Bake::Sounds::HertzOf(*key) : point.AsFloat());
    }
}
