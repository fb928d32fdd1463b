/*
 * Checks the baked sounds by their samples, then the readers of scores and sound sources by short
 * texts. The first test decodes the clips of the events in the data folder beside the program,
 * which has to be baked beforehand, and judges their level, length and ends. A loop is also
 * measured across the point where it starts over, since its last sample is followed by its first.
 */
#include <gmock/gmock.h>

#include "bake/sounds/score.h"
#include "bake/sounds/synthesis.h"
#include "engine/audio/sample_stream.h"
#include "engine/audio/sound_event.h"
#include "engine/base/content_store.h"
#include "engine/base/files.h"
#include "engine/base/record.h"

namespace Bake::Sounds {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;

/// The left channel, up to the end or to about that many frames.
Signal Decode(SampleStream& stream, size_t most = SIZE_MAX) {
    Signal signal;
    std::vector<Vec2> frames(4096);
    // The limit is checked before a read and a block is kept whole, so asking for 401 frames can
    // return 4096.
    for (size_t count; signal.size() < most && (count = stream.Read(frames)) > 0;) {
        signal.resize(signal.size() + count);
        float* target = signal.data() + signal.size() - count;
        for (const Vec2 *frame = frames.data(), *end = frame + count; frame != end; ++frame) *target++ = frame->x;
    }
    return signal;
}

/// How much sharper the wave bends where a loop starts over than anywhere close by.
float SeamSharpness(const Signal& firstPass, SampleStream& stream) {
    constexpr int kNearby = 400;
    stream.Rewind();
    const Signal secondPass = Decode(stream, kNearby + 1);
    // A negative index counts back from the end of the first pass, and the others run into the
    // second: -1 is the last sample, 0 the first one heard again. The clip needs at least 401
    // samples, as i - 1 goes down to -401.
    const auto at = [&](int index) { return index < 0 ? firstPass.end()[index] : secondPass[index]; };
    float atSeam = 0;
    // This floor prevents a division by zero in silence and keeps faint bends from counting: a
    // bend of 0.0008 at the seam gives at most 1.6.
    float nearby = 0.0005f;
    for (int i = -kNearby; i < kNearby; ++i) {
        // The bend is a second difference over three samples, and those centred on -1 and 0 are
        // the two that span the seam.
        float& sharpest = i == -1 || i == 0 ? atSeam : nearby;
        sharpest = std::max(sharpest, std::abs(at(i - 1) - 2 * at(i) + at(i + 1)));
    }
    return atSeam / nearby;
}

/// Where a loop starts over: the jump from its last sample to its first, and the change of slope there, each beside
/// the largest step between neighbouring samples of the clip.
Vec2 SeamJump(const Signal& signal) {
    float largestStep = 1e-6f;
    for (size_t i = 1; i < signal.size(); ++i) largestStep = std::max(largestStep, std::abs(signal[i] - signal[i - 1]));
    const float jump = std::abs(signal.front() - signal.back());
    const float slopeAfter = signal[1] - signal[0];
    const float slopeBefore = signal.end()[-1] - signal.end()[-2];
    // Beside a largest step of 0.1, a jump of 0.02 gives 0.2. Dividing holds loud and quiet clips
    // to the same limit.
    return Vec2(jump, std::abs(slopeAfter - slopeBefore)) / largestStep;
}

TEST(BakedSounds, AreAudibleAndNeitherClipNorClick) {
    Vec2 worstSeam;
    float loudestPeak = 0;
    const ContentStore content(ProgramFolder() / "data");
    const std::vector<std::string> names = content.Names("sounds", ".json");
    // Without this an empty folder would pass, as the loops would have nothing to check.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const SoundEvent event = FromJson<SoundEvent>(*content.Read(SoundEvent::KeyOf("event:/" + name))).value();
        for (const SoundLayer& layer : event.layers) {
            for (const SoundClip& clip : layer.variants) {
                SCOPED_TRACE(clip.key);
                const auto stream = SampleStream::OfFile(std::make_shared<std::string>(content.Read(clip.key).value()));
                const Signal signal = Decode(*stream);
                const float loudness = Loudness(signal);
                ASSERT_NEAR(SecondsOf(signal.size()), clip.seconds, 1e-4f);
                EXPECT_LT(Peak(signal), 0.95f);
                EXPECT_GT(loudness, FromDecibels(-42));
                loudestPeak = std::max(loudestPeak, Peak(signal));
                if (layer.role == SoundLayer::Role::Loop) {
                    const Vec2 seam = SeamJump(signal);
                    worstSeam = glm::max(worstSeam, seam);
                    EXPECT_LT(seam.x, 0.5f) << "It jumps where it starts over.";
                    EXPECT_LT(seam.y, 0.5f) << "It bends where it starts over.";
                    EXPECT_LT(SeamSharpness(signal, *stream), 2);
                } else {
                    // A clip that plays once comes out of silence and goes back to it, so a first
                    // or last sample well away from 0 would click.
                    EXPECT_LT(std::abs(signal.front()) + std::abs(signal.back()), 0.002f);
                }
                if (name.starts_with("Music/")) {
                    EXPECT_LT(loudness, FromDecibels(-20)) << "Music sits under the effects.";
                }
            }
        }
    }
    testing::Test::RecordProperty("loudest_clip_peak", fmt::format("{:.3f}", loudestPeak));
    testing::Test::RecordProperty("worst_seam_jump", fmt::format("{:.3f}", worstSeam.x));
    testing::Test::RecordProperty("worst_seam_bend", fmt::format("{:.3f}", worstSeam.y));
}

TEST(Score, FollowsTheChordsAndHoldsNotesAcrossBars) {
    const Harmony harmony = ReadHarmony("Bbm7 | C G");
    // Four marks fill a bar, 0.25 each. The f#5 starts at 0.75, and the - after the bar line holds
    // it to a length of 0.5. C and G share the second bar, so the * at 1.5 gives the notes of G.
    // With middle C as 60, the third above Bb at 58 is 61, and the ' lifts it an octave to 73.
    EXPECT_THAT(
        ReadLine("1 3' . f#5! | - . * 5,", harmony, *KeyNamed("c3")),
        ElementsAre(FieldsAre(0, 0.25f, 58, 1), FieldsAre(0.25f, 0.25f, 73, 1), FieldsAre(0.75f, 0.5f, 78, 1.3f),
                    FieldsAre(1.5f, 0.25f, 59, 1), FieldsAre(1.5f, 0.25f, 50, 1), FieldsAre(1.5f, 0.25f, 55, 1),
                    FieldsAre(1.75f, 0.25f, 50, 1)));
}

TEST(SoundSources, HaveTheirMistakesNamed) {
    struct Case {
        std::string file, text, sentence;
    };
    const std::string event = "bus: bus:/ \"event:/A\" ";
    const std::string tune = "players { lead {} } form: [A] sections ";
    const Case cases[] = {
        {"A.sound", event + "{ tone { pich: 3 } }", "no field 'pich'"},
        {"A.sound", event + "{ tone { pitch: h4 } }", "a frequency or a note"},
        {"A.sound", event + "{ tone { gain: 0 } }", "silent"},
        {"A.sound", event + "{ use { patch: nope } }", "no patch 'nope'"},
        {"A.sound", event + "{ use { patch: echo } }", "uses itself"},
        {"A.tune", tune + R"({ A { chords: "C | H" } })", "'H' is no chord"},
        {"A.tune", tune + R"({ A { chords: C lead: "c4 2" } })", "'2' is no note"},
        {"A.tune", tune + R"({ A { chords: "C | F | G" lead: "1 | 5" } })", "2 bars don't fit a section of 3"},
        {"A.tune", tune + "{ A { like: A } }", "an earlier section"},
    };
    for (const auto& [file, text, sentence] : cases) {
        Sources sources;
        sources.files[file] = {file, text};
        // The kit is there in all the cases, but its circle is complained of just where a sound
        // uses echo.
        sources.files["Shared.soundkit"] = {"Shared.soundkit", "patches { echo { use { patch: echo } } }"};
        Job job(sources, file);
        // The recipe is found by the file's name, so one loop serves sounds and tunes.
        EXPECT_THAT([&] { Recipe::For(job.FileName())->bake(job); },
                    testing::ThrowsMessage<Mistake>(HasSubstr(sentence)));
    }
}

}  // namespace
}  // namespace Bake::Sounds
