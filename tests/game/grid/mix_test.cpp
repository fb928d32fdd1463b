#include "bake/sounds/synthesis.h"
#include "engine/audio/mixer.h"
#include "game/ui/pause_screen.h"
#include "roof_test.h"

namespace Tarnwick {
namespace {

using Bake::Sounds::FromDecibels;

constexpr const char* kMusicBus = "bus:/Master_Buss/Music_Buss";
constexpr const char* kEffectsBus = "bus:/Master_Buss/SFX_Buss";
constexpr const char* kInterfaceBus = "bus:/Master_Buss/UI_Buss";

/// Four diggers at a face of hard ground and rock, and an empty stretch beside them for the roof to fall on.
const std::vector<std::string> kDigSite = {
    "r#r#r#r#......", "h#h#h#h#......", "s#h#r#h#......", "h#s#h#r#......", "1#2#3#4#......",
};
constexpr const char* kCaveIns = "caveIns: [[28 20 33 21] [28 22 33 23]]";

float Decibels(double value) {
    return static_cast<float>(20 * std::log10(std::max(value, 1e-9)));
}

/// What came out of the mixer over a stretch of play.
struct Mixdown {
    double squares = 0;
    double steps = 0;  ///< Of the differences between neighbouring samples, which weigh the highs.
    size_t frames = 0;
    float loudestSum = 0;

    float Rms() const { return static_cast<float>(std::sqrt(squares / std::max<size_t>(frames, 1))); }
    float HighsRms() const { return static_cast<float>(std::sqrt(steps / std::max<size_t>(frames, 1))); }
};

/// The real game's sound, mixed offline while it is played: every frame pulls a frame's worth of samples.
class MixTest : public RoofTest {
protected:
    static constexpr size_t kSamplesPerFrame = kMixRate / 60;

    void Begin() {
        Play(kDigSite, kCaveIns, 4);
        for (int player = 0; player < 4; ++player) Face(kNorth, player);
        Sound().Connect(mixer);
    }

    /// Runs the frames and mixes what they start. Each player swings in turn, and walks on into what they dig out.
    Mixdown Listen(float seconds, bool digging) {
        Mixdown heard;
        std::vector<Vec2> samples(kSamplesPerFrame);
        for (int frame = 0; frame < RoundToInt(seconds / kFrameTime); ++frame, ++swingClock) {
            for (int player = 0; player < 4 && digging; ++player) {
                const int phase = (swingClock + player * 7) % 27;
                SetStick(0.4f * kNorth, player);
                if (phase == 0) Press("Action", player);
                if (phase == 1) Release("Action", player);
            }
            RunFrames();
            mixer->Mix(samples);
            for (const Vec2& sample : samples) {
                const Vec2 step = sample - last;
                heard.squares += 0.5 * (sample.x * sample.x + sample.y * sample.y);
                heard.steps += 0.5 * (step.x * step.x + step.y * step.y);
                last = sample;
            }
            heard.frames += samples.size();
            heard.loudestSum = std::max(heard.loudestSum, mixer->TakeLoudestSum());
        }
        for (int player = 0; player < 4; ++player) SetStick({}, player);
        return heard;
    }

    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
    int swingClock = 0;
    Vec2 last;
};

TEST_F(MixTest, FourDiggersUnderACaveInStayBelowFullScaleWithTheMusicUnderneath) {
    Begin();
    TakeSounds();
    Listen(1, false);
    Sound().SetBusVolume(kEffectsBus, 0);
    const Mixdown music = Listen(6, false);
    EXPECT_GT(music.Rms(), FromDecibels(-40)) << "The world's tune is heard.";

    Sound().SetBusVolume(kEffectsBus, 1);
    Sound().SetBusVolume(kMusicBus, 0);
    Listen(0.5f, true);
    const Mixdown digging = Listen(4, true);
    Zone()->ForceCaveIn();
    const Mixdown caveIn = Listen(6, true);
    EXPECT_THAT(TakeSounds(), testing::IsSupersetOf({"event:/SFX/Dig_PickaxeHit", "event:/SFX/Dig_PickaxeBreak",
                                                     "event:/SFX/CaveIn_Start", "event:/SFX/CaveIn_Hit"}));
    EXPECT_GT(digging.Rms(), music.Rms() * FromDecibels(6)) << "The music sits under the digging.";

    Sound().SetBusVolume(kMusicBus, 1);
    Zone(2)->ForceCaveIn();
    const Mixdown all = Listen(6, true);
    RecordProperty("music_rms_db", fmt::format("{:.1f}", Decibels(music.Rms())));
    RecordProperty("digging_rms_db", fmt::format("{:.1f}", Decibels(digging.Rms())));
    RecordProperty("cave_in_rms_db", fmt::format("{:.1f}", Decibels(caveIn.Rms())));
    RecordProperty("all_rms_db", fmt::format("{:.1f}", Decibels(all.Rms())));
    RecordProperty("digging_peak_db", fmt::format("{:.1f}", Decibels(digging.loudestSum)));
    RecordProperty("cave_in_peak_db", fmt::format("{:.1f}", Decibels(caveIn.loudestSum)));
    RecordProperty("all_peak_db", fmt::format("{:.1f}", Decibels(all.loudestSum)));
    EXPECT_LT(all.loudestSum, FromDecibels(-0.5f)) << "A cave-in over four diggers clips.";
}

TEST_F(MixTest, PausingMufflesTheMusic) {
    Begin();
    // The journal's pages and sketches, heard while paused, would hide what happens to the music.
    Sound().SetBusVolume(kEffectsBus, 0);
    Sound().SetBusVolume(kInterfaceBus, 0);
    Listen(1, false);
    const Mixdown clear = Listen(4, false);
    PauseScreen::Instance()->TogglePause();
    Listen(1.5f, false);
    const Mixdown muffled = Listen(4, false);
    PauseScreen::Instance()->TogglePause();
    Listen(0.5f, false);
    const Mixdown cleared = Listen(4, false);
    RecordProperty("clear_rms_db", fmt::format("{:.1f}", Decibels(clear.Rms())));
    RecordProperty("muffled_rms_db", fmt::format("{:.1f}", Decibels(muffled.Rms())));
    RecordProperty("clear_highs_db", fmt::format("{:.1f}", Decibels(clear.HighsRms())));
    RecordProperty("muffled_highs_db", fmt::format("{:.1f}", Decibels(muffled.HighsRms())));
    RecordProperty("cleared_highs_db", fmt::format("{:.1f}", Decibels(cleared.HighsRms())));
    // The tune goes on meanwhile, so the stretches differ in what it plays as well.
    EXPECT_LT(muffled.Rms(), clear.Rms() * FromDecibels(-2));
    EXPECT_LT(muffled.HighsRms(), std::min(clear.HighsRms(), cleared.HighsRms()) * FromDecibels(-5));
}

}  // namespace
}  // namespace Tarnwick
