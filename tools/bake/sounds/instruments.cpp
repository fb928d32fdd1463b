/*
 * Synthesises single notes. Struck instruments are ringing modes with a knock of noise, plucked
 * strings are harmonics that get damped, pad and flute read a table holding one wave cycle, and
 * brush and shaker are filtered noise. PlayNote picks the method through Unscaled and then scales
 * the result, so gains inside the methods matter only relative to each other. Noise and small
 * variations are drawn from the caller's generator, so the same generator state gives the same
 * note.
 */
#include "bake/sounds/instruments.h"

namespace Bake::Sounds {
namespace {

// Each mode is a multiple of the note's frequency, a strength and a share of its ringing time.
// Here the second mode lies an octave up, is faint and dies in 0.4 of the time.
constexpr Mode kMarimbaBar[] = {{1, 1, 1}, {2.0f, 0.04f, 0.4f}, {3.99f, 0.34f, 0.25f}, {9.9f, 0.1f, 0.07f}};
constexpr Mode kKalimbaTine[] = {{1, 1, 1},        {1.003f, 0.2f, 0.9f},  {2, 0.1f, 0.5f},
                                 {3, 0.04f, 0.3f}, {5.95f, 0.22f, 0.12f}, {14.2f, 0.05f, 0.03f}};
constexpr Mode kBellPlate[] = {{1, 1, 1},           {1.002f, 0.4f, 1},   {2, 0.3f, 0.6f},
                               {3.01f, 0.1f, 0.4f}, {4.07f, 0.1f, 0.2f}, {6.8f, 0.04f, 0.08f}};
constexpr Mode kWoodBlock[] = {{1, 1, 1}, {1.58f, 0.4f, 0.6f}, {2.71f, 0.3f, 0.4f}};
constexpr Mode kDrumSkin[] = {{1, 1, 1}, {1.59f, 0.45f, 0.5f}, {2.14f, 0.3f, 0.35f}, {2.92f, 0.15f, 0.2f}};

/// Low notes ring longer than high ones.
float RingTime(float hertz, float atMiddleA) {
    // With 1.2 seconds at 440 Hz, a note of 110 Hz gets 2.4 and one of 1760 Hz gets 0.6.
    return atMiddleA * std::sqrt(440 / hertz);
}

Signal Puff(float hertz, float attack, float seconds, RandomSource& random) {
    Signal puff = Noise(seconds, random);
    Filter(puff, Pass::Band, {{hertz}});
    // The band filter leaves some hiss far above its centre, which this cuts from an octave up.
    Filter(puff, Pass::Low, {{2 * hertz}});
    Decay(puff, attack);
    // Callers mix puffs in by gain, which is comparable between pitches only from a common peak.
    Normalize(puff);
    return puff;
}

Signal Struck(float hertz, float seconds, std::span<const Mode> modes, float knock, RandomSource& random) {
    Signal note = Ring(hertz, seconds, modes);
    // A click of 25 milliseconds whose pitch follows the note more slowly than in proportion: 1060
    // Hz for a note of 440.
    Add(note, Puff(400 + 1.5f * hertz, 0.001f, 0.025f, random), knock);
    return note;
}

/// A string that is damped after `held`. The higher the `softness`, the weaker its overtones.
Signal Plucked(float hertz, float seconds, float held, float softness) {
    // Where along the string it is plucked. Near a fifth of its length, so the fifth harmonic,
    // which has a node there, almost vanishes: sin(0.95 pi) is about 0.16.
    constexpr float kPluckPoint = 0.19f;
    constexpr float kDamping = 0.12f;
    std::vector<Mode> modes;
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
        const auto n = static_cast<float>(harmonic);
        // Higher harmonics die sooner; the sixth rings for a third of the time of the first.
        modes.push_back({n, std::sin(kPi * n * kPluckPoint) / std::pow(n, softness), 1 / (0.6f + 0.4f * n)});
    }
    Signal note = Ring(hertz, seconds, modes);
    // The string may ring out before it is damped, hence the minimum. The fade then covers the
    // damping time at the new end.
    note.resize(std::min(note.size(), SamplesIn(held + kDamping)));
    FadeEnds(note, 0.004f, kDamping);
    return note;
}

/// Harmonics of these strengths, with a vibrato, in semitones, that grows as the note goes on.
Signal Sustained(float hertz, float seconds, std::initializer_list<float> harmonics, float vibrato, float vibratoRate) {
    constexpr size_t kTableSize = 1024;
    // The extra entry repeats the start of the cycle, so that interpolating from the last index
    // needs no wrap.
    std::array<float, kTableSize + 1> cycle{};
    for (float n = 1; const float gain : harmonics) {
        for (size_t i = 0; i < cycle.size(); ++i) cycle[i] += gain * std::sin(2 * kPi * n * i / kTableSize);
        ++n;
    }
    Signal note(SamplesIn(seconds));
    // Counted in table entries and never wrapped. At 440 Hz it passes two million within five
    // seconds, where a float could tell only quarters of an entry apart.
    double phase = 0;
    float step = 0;
    for (size_t i = 0; i < note.size(); ++i) {
        // The bend changes slowly, so it is renewed every 64 samples. The first sample sets `step`
        // before it is used.
        if (const float time = SecondsOf(i); i % 64 == 0) {
            const float bend = vibrato * InverseLerp(0.15f, 0.6f, time) * std::sin(2 * kPi * vibratoRate * time);
            step = hertz * FromSemitones(bend) * kTableSize / kRate;
        }
        const auto index = static_cast<size_t>(phase);
        note[i] = Lerp(cycle[index % kTableSize], cycle[index % kTableSize + 1], static_cast<float>(phase - index));
        phase += step;
    }
    return note;
}

// Three voices, two of them weaker and slightly out of tune, each with its own vibrato rate and a
// delay of up to 20 milliseconds, beat against each other and sound wide.
Signal Pad(float hertz, float held, RandomSource& random) {
    constexpr float kRelease = 0.9f;
    Signal note;
    for (const float detune : {-0.07f, 0.0f, 0.06f}) {
        const Signal voice = Sustained(hertz * FromSemitones(detune), held + kRelease,
                                       {1, 0.42f, 0.24f, 0.11f, 0.06f, 0.03f}, 0.04f, random.Range(0.3f, 0.9f));
        Add(note, voice, detune == 0 ? 1 : 0.45f, random.Range(0, 0.02f));
    }
    Filter(note, Pass::Low, {{700, 1500, 800}});
    // A short pad rises for half the time it is held, so that it still reaches its full strength.
    FadeEnds(note, std::min(0.7f, held / 2), kRelease);
    return note;
}

// A steady tone with breath noise an octave above it and a short puff at the onset.
Signal Flute(float hertz, float held, RandomSource& random) {
    const float seconds = held + 0.06f;
    Signal note = Sustained(hertz, seconds, {1, 0.26f, 0.12f, 0.03f, 0.012f}, 0.14f, random.Range(4.7f, 5.2f));
    Signal breath = Noise(seconds, random);
    Filter(breath, Pass::Band, {{2 * hertz}}, 3);
    Add(note, breath, 0.2f);
    Add(note, Puff(3 * hertz, 0.01f, 0.07f, random), 0.2f);
    // The fade begins before the hold is over: held for 1 second, the note lasts 1.06 and fades
    // from 0.71 on.
    FadeEnds(note, 0.05f, std::max(0.09f, 0.35f * held));
    return note;
}

// `held` matters only to harp, bass, pad and flute; brush and shaker ignore `hertz` too.
Signal Unscaled(Instrument instrument, float hertz, float held, RandomSource& random) {
    switch (instrument) {
        case Instrument::marimba: return Struck(hertz, RingTime(hertz, 1.2f), kMarimbaBar, 0.16f, random);
        case Instrument::kalimba: return Struck(hertz, RingTime(hertz, 2.0f), kKalimbaTine, 0.1f, random);
        case Instrument::bell: return Struck(hertz, RingTime(hertz, 4.0f), kBellPlate, 0.03f, random);
        case Instrument::harp: return Plucked(hertz, RingTime(hertz, 2.0f), held + 0.6f, 1.6f);
        case Instrument::bass: return Plucked(hertz, 2.8f, held, 1.45f);
        case Instrument::pad: return Pad(hertz, held, random);
        case Instrument::flute: return Flute(hertz, held, random);
        case Instrument::drum: return Struck(hertz, RingTime(hertz, 0.22f), kDrumSkin, 0.3f, random);
        case Instrument::block: return Struck(hertz, 0.11f, kWoodBlock, 0.4f, random);
        case Instrument::brush: return Puff(2800, 0.008f, 0.24f, random);
        case Instrument::shaker: return Puff(6000, 0.018f, 0.09f, random);
    }
    return {};
}

}  // namespace

Signal PlayNote(Instrument instrument, float hertz, float held, RandomSource& random) {
    Signal note = Unscaled(instrument, hertz, held, random);
    Normalize(note);
    return note;
}

}  // namespace Bake::Sounds
