/*
 * Reads a tree of sound sources from content and renders it to one signal. TakeFrom calls itself
 * for groups and for patches of the shared kit, giving each source an inner patch that is empty
 * for the simple kinds. Render lets each source add itself to the mix as often as its settings
 * say, and a source with an inner patch renders that in turn, passing down its tuning. All draw
 * from one random generator in order, so adding or moving a source changes the random values of
 * those after it.
 */
#include "bake/sounds/patch.h"

#include <fmt/format.h>

#include "bake/sounds/instruments.h"
#include "engine/base/curve.h"

namespace Bake::Sounds {
namespace {

constexpr int kDeepestNesting = 8;
/// Seconds by which a steady source overlaps itself at the seam of a loop.
constexpr float kSeamOverlap = 0.25f;

// The names of these enumerators are the words that content uses, so renaming one changes the
// format.
enum class Kind { tone, noise, ring, note, group, use };
enum class Wave { sine, triangle, saw };
enum class Body { wood, bone, stone, metal, glass };

std::vector<Mode> ModesOf(Body body) {
    switch (body) {
        case Body::wood: return {{1, 1, 1}, {1.47f, 0.5f, 0.7f}, {2.57f, 0.5f, 0.5f}, {4.1f, 0.25f, 0.3f}};
        case Body::bone: return {{1, 1, 1}, {2.76f, 0.6f, 0.55f}, {5.4f, 0.3f, 0.3f}, {8.9f, 0.1f, 0.15f}};
        case Body::stone:
            return {{1, 1, 1}, {1.34f, 0.8f, 0.8f}, {1.83f, 0.7f, 0.7f}, {2.41f, 0.6f, 0.5f}, {3.7f, 0.4f, 0.4f}};
        case Body::metal:
            return {{1, 1, 1}, {1.012f, 0.5f, 1}, {2.13f, 0.5f, 0.8f}, {2.92f, 0.4f, 0.6f}, {4.63f, 0.2f, 0.4f}};
        case Body::glass: return {{1, 1, 1}, {2.32f, 0.4f, 0.6f}, {4.25f, 0.15f, 0.35f}};
    }
    return {};
}

// `phase` runs from 0 up to 1 and `step` is how far it moves per sample. Triangle and saw start at
// different points: the triangle at -1, the rounded saw at 0 in the middle of its edge.
float Sample(Wave wave, float phase, float step) {
    if (wave == Wave::sine) return std::sin(2 * kPi * phase);
    if (wave == Wave::triangle) return 1 - 4 * std::abs(phase - 0.5f);
    // Rounding the saw's edge over two samples keeps it from aliasing.
    const float after = std::max(0.0f, 1 - phase / step);
    const float before = std::max(0.0f, 1 - (1 - phase) / step);
    // With a step of 0.1, phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.9 + 0.25 =
    // -0.65, so the jump is spread out.
    return 2 * phase - 1 + after * after - before * before;
}

// One record serves all kinds, and each kind uses only some of it: `wave` matters to a tone alone,
// `body` to a ring, `instrument` to a note.
struct Settings {
    std::string patch;
    Wave wave = Wave::sine;
    Body body = Body::wood;
    Instrument instrument = Instrument::marimba;
    Sweep pitch{{440}};
    // In each, x is a rate and y a depth. Vibrato is in hertz and semitones, tremolo in hertz and
    // a share of the gain; for `fm` the rate is a multiple of the tone's own frequency.
    Vec2 fm, vibrato, tremolo;
    Sweep low, band, high;
    float resonance = 0.8f;
    float at = 0, gain = 1, length = 0.2f, attack = 0.002f, hold = 0;
    std::optional<Curve> shape;
    bool steady = false;
    // In semitones. `vary` is the furthest random shift either way, drawn anew for each
    // repetition.
    float transpose = 0, vary = 0.4f;
    std::vector<float> steps;
    int repeat = 1, grains = 0;
    float every = 0.1f, over = 0.3f, fall = 1, rise = 0;

    static void Describe(Description<Settings>& settings) {
        using S = Settings;
        settings.Field("patch", &S::patch);
        settings.Field("wave", &S::wave);
        settings.Field("body", &S::body);
        settings.Field("instrument", &S::instrument);
        settings.Field("pitch", &S::pitch);
        settings.Field("fm", &S::fm);
        settings.Field("vibrato", &S::vibrato);
        settings.Field("tremolo", &S::tremolo);
        settings.Field("low", &S::low);
        settings.Field("band", &S::band);
        settings.Field("high", &S::high);
        settings.Field("resonance", &S::resonance);
        settings.Field("at", &S::at);
        settings.Field("gain", &S::gain);
        settings.Field("length", &S::length);
        settings.Field("attack", &S::attack);
        settings.Field("hold", &S::hold);
        settings.Field("shape", &S::shape);
        settings.Field("steady", &S::steady);
        settings.Field("transpose", &S::transpose);
        settings.Field("vary", &S::vary);
        settings.Field("steps", &S::steps);
        settings.Field("repeat", &S::repeat);
        settings.Field("grains", &S::grains);
        settings.Field("every", &S::every);
        settings.Field("over", &S::over);
        settings.Field("fall", &S::fall);
        settings.Field("rise", &S::rise);
    }

    // The pitch sweep is stretched over `seconds`, and cycles are summed sample by sample, so a
    // changing pitch causes no jumps in phase.
    Signal Oscillate(float seconds, float tuning) const {
        Signal signal(SamplesIn(seconds));
        double cycles = 0;
        for (size_t i = 0; i < signal.size(); ++i) {
            const float time = SecondsOf(i);
            const float bend = FromSemitones(vibrato.y * std::sin(2 * kPi * vibrato.x * time));
            const float step = pitch.At(time / seconds) * tuning * bend / kRate;
            // The modulator follows the tone's cycles, so its ratio holds through a sweep.
            // Dividing by 2 pi turns the depth from radians into cycles.
            const double phase = cycles + fm.y / (2 * kPi) * std::sin(2 * kPi * fm.x * cycles);
            // Modulation can push the phase below 0; floor brings -0.2 to 0.8, where truncation
            // would leave it negative.
            signal[i] = Sample(wave, static_cast<float>(phase - std::floor(phase)), step);
            cycles += step;
        }
        return signal;
    }

    // The filters move with `tuning`, so a transposed source keeps its character.
    void Colour(Signal& signal, float tuning) const {
        if (low) Filter(signal, Pass::Low, low.Scaled(tuning), resonance);
        if (band) Filter(signal, Pass::Band, band.Scaled(tuning), resonance);
        // The skirt of a band of noise would hiss.
        if (band) Filter(signal, Pass::Low, band.Scaled(3 * tuning));
        if (high) Filter(signal, Pass::High, high.Scaled(tuning));
        if (!shape && tremolo.y == 0) return;
        for (size_t i = 0; i < signal.size(); ++i) {
            // Starts at full gain and dips by the depth: 0.5 swings between 1 and 0.5.
            signal[i] *= 1 - tremolo.y * (0.5f - 0.5f * std::cos(2 * kPi * tremolo.x * SecondsOf(i)));
            if (shape) signal[i] *= shape->Evaluate(SecondsOf(i) / SecondsOf(signal.size()));
        }
    }

    // A steady source gets equal fades at both ends, to overlap at the seam. With a shape, the
    // fades only prevent clicks, since the shape does the rest.
    void Envelop(Signal& signal) const {
        if (steady) return FadeEnds(signal, kSeamOverlap, kSeamOverlap);
        if (shape) return FadeEnds(signal, attack, 0.01f);
        Decay(signal, attack, hold);
    }
};

}  // namespace

// Defined here because a source holds a patch and a patch holds sources; the header can only
// declare it.
struct Patch::Source {
    Kind kind;
    Settings settings;
    Patch inner;

    // One repetition, brought to a peak of 1 so that `gain` means the same whatever the filters
    // took away.
    Signal RenderOnce(float loop, RandomSource& random, float tuning) const {
        const Settings& s = settings;
        // For a loop of 2 seconds, a steady source lasts 2.25 and its end can overlap its start.
        const float seconds = s.steady ? loop + kSeamOverlap : s.length;
        // Rings and notes can't glide, so they take the pitch at the start of the sweep.
        const float hertz = s.pitch.At(0) * tuning;
        Signal signal = kind == Kind::tone    ? s.Oscillate(seconds, tuning)
                        : kind == Kind::noise ? Noise(seconds, random)
                        : kind == Kind::ring  ? Ring(hertz, seconds, ModesOf(s.body))
                        : kind == Kind::note  ? PlayNote(s.instrument, hertz, seconds, random)
                                              : inner.Render(loop, random, tuning);
        s.Colour(signal, tuning);
        // Other kinds have already died away by themselves or were shaped inside their inner
        // patch.
        if (kind == Kind::tone || kind == Kind::noise) s.Envelop(signal);
        Normalize(signal);
        return signal;
    }

    void AddTo(Signal& mix, float loop, RandomSource& random, float tuning) const {
        const Settings& s = settings;
        const bool scatters = s.grains > 0;
        // Grains take precedence over steps, and steps over `repeat`.
        const int count = scatters ? s.grains : s.steps.empty() ? s.repeat : static_cast<int>(s.steps.size());
        for (int i = 0; i < count; ++i) {
            const auto index = static_cast<float>(i);
            const float progress = count > 1 ? index / static_cast<float>(count - 1) : 0;
            // Each grain falls at random within its own slot, which avoids both clumps and a
            // regular beat: 3 grains over 0.3 seconds start in 0 to 0.1, 0.1 to 0.2 and 0.2 to
            // 0.3.
            const float delay = scatters ? s.over * (index + random.Fraction()) / s.grains : s.every * index;
            // Repetitions walk through the steps in order, while grains pick any of them.
            const float step = s.steps.empty() ? 0 : s.steps[scatters ? random.Index(s.steps.size()) : i];
            // The full rise is reached by the last repetition: 12 semitones over four give 0, 4, 8
            // and 12.
            const float semitones = s.transpose + step + s.rise * progress + random.Range(-s.vary, s.vary);
            // `fall` is the gain of the last repetition relative to the first: 0.25 over three
            // gives 1, 0.5 and 0.25.
            const float gain = s.gain * std::pow(s.fall, progress) * (scatters ? random.Range(0.3f, 1) : 1);
            // Rendered afresh each time, so that noise and nested variations don't repeat exactly.
            Add(mix, RenderOnce(loop, random, tuning * FromSemitones(semitones)), gain, s.at + delay);
        }
    }
};

// These stand here because the vector of sources can be destroyed only where Source is complete.
Patch::Patch() = default;
Patch::Patch(Patch&&) noexcept = default;
Patch::~Patch() = default;

Patch Patch::TakeFrom(Value& map, Job& job, int depth) {
    // A shared patch that uses itself would otherwise recurse without end.
    if (depth > kDeepestNesting) throw Mistake(map, "This patch uses itself, or is nested too deeply.");
    Patch patch;
    for (auto [key, fields] : map.Members()) {
        const std::optional<Kind> kind = EnumNamed<Kind>(key);
        // Other members belong to the caller, such as the gain of a group or the level of a layer.
        if (!kind) continue;
        Value inner = Value::Map();
        if (kind == Kind::use) {
            // Going through the job records the kit as an include, so this source is baked again
            // when the kit changes.
            inner = job.IncludeDocument(kSoundKit, fields)["patches"][fields["patch"].AsString()];
            if (!inner.IsMap())
                throw Mistake(fields, fmt::format("There is no patch '{}'.", fields["patch"].AsString()));
        }
        // A group's sources stand among its own fields. Taking them out here leaves only settings
        // to be read below.
        Patch innerPatch = TakeFrom(kind == Kind::group ? fields : inner, job, depth + 1);
        // Gain or filters belong to the `use` itself; beside the sources of a shared patch they
        // would have no effect.
        if (!inner.Members().empty()) throw Mistake(inner, "A shared patch holds nothing but sources.");
        const bool staysInTune = kind == Kind::note || kind == Kind::group || kind == Kind::use;
        Settings defaults;
        // Random detuning suits effects but would spoil music. Content can still ask for it, as
        // this is only the default.
        if (staysInTune) defaults.vary = 0;
        patch.sources.push_back({*kind, Read(fields, defaults), std::move(innerPatch)});
    }
    // Done after the loop, since erasing during it would upset the iteration.
    std::erase_if(map.Members(), [](const Value::Member& member) { return EnumNamed<Kind>(member.key).has_value(); });
    return patch;
}

bool Patch::IsEmpty() const {
    return sources.empty();
}

// The sources are not scaled together, so the mix may exceed a peak of 1. Without sources it is
// empty.
Signal Patch::Render(float loop, RandomSource& random, float tuning) const {
    Signal mix;
    for (const Source& source : sources) source.AddTo(mix, loop, random, tuning);
    return mix;
}

}  // namespace Bake::Sounds
