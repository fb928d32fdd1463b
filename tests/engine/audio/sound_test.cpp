/*
 * Plays test tones through the sound system and measures what the mixer gives out. The fixture
 * stores two sine clips and writes events around them; Start plays an event, and Listen runs the
 * world frame by frame while it mixes the matching stretch of output into a Heard. Heard then
 * turns that stretch into loudness, pitch and roughness. Tests that want a steady level after a
 * change use Settled, and those that check a start or a fade use Listen directly.
 */
#include "engine/audio/sound.h"

#include "bake/sounds/audio_files.h"
#include "engine/audio/mixer.h"
#include "engine/audio/sound_device.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Peaks divides by this, so one tone at full volume reads as 1.
constexpr float kAmplitude = 0.4f;

// At 400 Hz half a second holds exactly 200 waves, so the end of the clip runs on into its start
// and a loop has no step of its own.
std::vector<float> Sine(float hertz, float seconds, int rate = kMixRate) {
    std::vector<float> samples(RoundToInt(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = kAmplitude * std::sin(2.0 * kPi * hertz * i / rate);
    return samples;
}

/// A stretch of the mixer's output.
struct Heard {
    std::vector<Vec2> frames;

    /// Of each side, relative to the test tones.
    Vec2 Peaks() const {
        Vec2 peaks;
        for (const Vec2& frame : frames) peaks = glm::max(peaks, glm::abs(frame));
        return peaks / kAmplitude;
    }
    float Peak() const { return Peaks().x; }
    // Counts the rises through zero on the left side. Over 0.1 s one rise more or less makes 10
    // Hz, so short measurements need a tolerance above that.
    float Hertz() const {
        int rises = 0;
        for (size_t i = 1; i < frames.size(); ++i) rises += frames[i - 1].x < 0 && frames[i].x >= 0;
        return static_cast<float>(rises) * kMixRate / frames.size();
    }
    // The second difference stays small for a smooth low tone, but a jump between two samples
    // shows at about its full height. A limit of 0.012 thus catches a click of 3 percent of the
    // tone's 0.4.
    float SharpestBend() const {
        float sharpest = 0;
        for (size_t i = 2; i < frames.size(); ++i) {
            sharpest = std::max(sharpest, std::abs(frames[i].x - 2 * frames[i - 1].x + frames[i - 2].x));
        }
        return sharpest;
    }
};

class SoundTest : public WorldTest {
protected:
    static constexpr char kLow[] = "variants: [{key: low.wav seconds: 0.5}]";
    static constexpr char kHigh[] = "variants: [{key: high.wav seconds: 0.5}]";

    SoundTest() {
        Define("low.wav", Bake::Sounds::EncodeWav({Sine(400, 0.5f)}));
        Define("high.wav", Bake::Sounds::EncodeWav({Sine(3000, 0.5f)}));
        DefineEvent("Once", "", {kLow});
        DefineEvent("Loop", "", {Looping(kLow)});
        Sound().Connect(mixer);
    }

    static std::string Looping(const std::string& layer) { return "role: Loop " + layer; }

    // The separator closes one layer and opens the next, so layers a and b become [{a} {b}].
    void DefineEvent(const std::string& name, const std::string& fields, const std::vector<std::string>& layers) {
        Define("sounds/" + name + ".json",
               fmt::format("bus: bus:/All/Effects {} layers: [{{{}}}]", fields, fmt::join(layers, "} {")));
    }

    static SoundInstance Start(const std::string& name) {
        SoundInstance instance = Sound().Create("event:/" + name);
        instance.Start();
        return instance;
    }

    Heard Listen(float seconds) {
        constexpr size_t kFramesPerFrame = kMixRate / 60;
        Heard heard{std::vector<Vec2>(RoundToInt(seconds / kFrameTime) * kFramesPerFrame)};
        for (size_t at = 0; at < heard.frames.size(); at += kFramesPerFrame) {
            // The world steps before its frame is mixed, so it can pass changes on before the
            // samples are made.
            RunFrames();
            mixer->Mix(std::span(heard.frames).subspan(at, kFramesPerFrame));
        }
        return heard;
    }
    /// Lets glides and fades finish first.
    Heard Settled() {
        Listen(0.2f);
        return Listen(0.1f);
    }

    // Made before the constructor's body runs, so Connect gets a real mixer although this member
    // stands last.
    std::shared_ptr<Mixer> mixer = std::make_shared<Mixer>();
};

TEST_F(SoundTest, BusesScaleWhatIsBelowThem) {
    const SoundInstance loop = Start("Loop");
    // Neither name is above bus:/All/Effects: Eff is just the start of the same text, and Music is
    // a sibling.
    Sound().SetBusVolume("bus:/All/Eff", 0);
    Sound().SetBusVolume("bus:/All/Music", 0);
    EXPECT_NEAR(Settled().Peak(), 1, 0.01f);

    for (const char* bus : {"bus:/", "bus:/All", "bus:/All/Effects"}) Sound().SetBusVolume(bus, 0.5f);
    EXPECT_NEAR(Settled().Peak(), 0.125f, 0.01f);

    for (const float absurd : {-3.0f, NAN}) {
        Sound().SetBusVolume("bus:/All", absurd);
        EXPECT_NEAR(Settled().Peak(), 0, 0.001f);
    }
}

TEST_F(SoundTest, AnEmitterIsHeardFromWhereItsObjectIs) {
    LoadSceneText(R"(/Camera { position: [0 20 0] rotation: [90 0 0] SoundListener {} }
                     /Cart { SoundEmitter { event: event:/Loop playOnEnable: true } })");
    EXPECT_THAT(Settled().Peaks(), IsNear(Vec2(1), 0.01f));

    Object("Cart")->SetPosition({10, 0, 0});
    const Vec2 toTheEast = Settled().Peaks();
    EXPECT_GT(toTheEast.y, 1.4f * toTheEast.x);
    EXPECT_GT(toTheEast.x, 0.3f);

    // With the listener 20 up, the cart is now about 49 away. The click below is just as far off
    // but plays in full, as it is not positional.
    Object("Cart")->SetPosition({0, 0, 45});
    EXPECT_LT(Settled().Peak(), 0.001f);

    DefineEvent("Click", "positional: false", {kLow});
    Sound().PlayOneShot("event:/Click", Vec3(45, 0, 0));
    EXPECT_THAT(Settled().Peaks(), IsNear(Vec2(1), 0.01f));
}

TEST_F(SoundTest, ParametersBendScaleMuffleAndCrossFade) {
    DefineEvent("Machine", R"(parameters { Speed { pitch: [[0 0] [1 12]] }  Quiet { volume: [[0 1] [1 0.25]] }
                                           Muffle { lowPass: [[0 20000] [1 500]] } })",
                {Looping(kLow) + " fade { Gear: [[0 1] [1 0]] }", Looping(kHigh) + " fade { Gear: linear }"});
    SoundInstance machine = Start("Machine");
    // Gear 1 leaves the high layer alone, and Gear 0 the low one.
    machine.SetParameter("Gear", 1);
    const Heard first = Listen(0.1f);
    EXPECT_NEAR(first.Hertz(), 3000, 15) << "A parameter set just after the start holds from the first sample.";
    EXPECT_NEAR(first.Peak(), 1, 0.01f);

    machine.SetParameter("Muffle", 1);
    EXPECT_LT(Settled().Peak(), 0.05f);

    machine.SetParameter("Muffle", 0);
    machine.SetParameter("Gear", 0);
    machine.SetParameter("Speed", 1);
    machine.SetParameter("Quiet", 1);
    const Heard last = Settled();
    // Twelve semitones are an octave, which takes 400 Hz to 800.
    EXPECT_NEAR(last.Hertz(), 800, 15);
    EXPECT_NEAR(last.Peak(), 0.25f, 0.01f);
}

TEST_F(SoundTest, LoopsHaveNoSeamAndStopWithoutAClick) {
    Define("low.ogg", Bake::Sounds::EncodeOgg({Sine(400, 0.5f)}));
    DefineEvent("Streamed", "pitchSpread: 2", {Looping("variants: [{key: low.ogg seconds: 0.5}]")});
    for (const char* name : {"Loop", "Streamed"}) {
        SCOPED_TRACE(name);
        SoundInstance loop = Start(name);
        Listen(0.1f);
        EXPECT_LT(Listen(1.2f).SharpestBend(), 0.012f);
        EXPECT_NEAR(Listen(0.1f).Peak(), 1, 0.05f);

        loop.Stop(StopMode::Immediate);
        // The handle reports the stop at once, while the mixer still has one frame in which to
        // fade the tone out.
        EXPECT_FALSE(loop.IsPlaying());
        EXPECT_LT(Listen(kFrameTime).SharpestBend(), 0.012f);
        EXPECT_EQ(Listen(kFrameTime).Peak(), 0);
    }
}

TEST_F(SoundTest, AReleasedSoundPlaysOutAndAReleasedLoopFades) {
    // Game time stands still from here on, and the sounds must run on all the same.
    Time().SetScale(0);
    Start("Once").Release();
    Listen(0.4f);
    EXPECT_NEAR(Listen(0.05f).Peak(), 1, 0.01f);
    EXPECT_EQ(Settled().Peak(), 0);

    LoadSceneText("/Cart { SoundEmitter { event: event:/Loop playOnEnable: true } }");
    Object("Cart")->Destroy();
    Listen(0.05f);
    const float fading = Listen(0.05f).Peak();
    EXPECT_GT(fading, 0.2f);
    EXPECT_LT(fading, 0.8f);
    EXPECT_EQ(Settled().Peak(), 0);
}

TEST_F(SoundTest, AParameterEndsALoopIntoItsTail) {
    DefineEvent("Winch", "parameters { Landed { endsLoopsAt: 1 } }",
                {Looping(kLow), std::string("role: Tail ") + kHigh});
    SoundInstance winch = Start("Winch");
    EXPECT_NEAR(Listen(1).Hertz(), 400, 5);

    winch.SetParameter("Landed", 1);
    EXPECT_NEAR(Settled().Hertz(), 3000, 15);
    EXPECT_TRUE(winch.IsPlaying());
    // Settled used 0.3 s of the half-second tail, so 0.25 s more runs past its end.
    Listen(0.25f);
    EXPECT_FALSE(winch.IsPlaying());
}

TEST_F(SoundTest, ACrowdOfSoundsIsThinnedAndNeverClips) {
    DefineEvent("Coin", "voices: 5", {kLow});
    std::vector<SoundInstance> coins;
    for (int i = 0; i < 6; ++i) coins.push_back(Start("Coin"));
    // The sixth start goes over the limit of 5, and the oldest gives way. Five tones of 0.4 in
    // step would add up to 2, so the mixer has to hold them just under 1.
    EXPECT_FALSE(coins[0].IsPlaying());
    EXPECT_TRUE(coins[1].IsPlaying());
    EXPECT_NEAR(Listen(0.2f).Peak() * kAmplitude, 0.97f, 0.02f);

    DefineEvent("Plank", "gap: 0.1", {kLow});
    EXPECT_TRUE(Start("Plank").IsPlaying());
    RunSeconds(0.05f);
    EXPECT_FALSE(Start("Plank").IsPlaying());
    RunSeconds(0.1f);
    EXPECT_TRUE(Start("Plank").IsPlaying());
}

TEST_F(SoundTest, VariantsTakeTurnsWithoutTouchingTheGamesRandomNumbers) {
    DefineEvent("Step", "", {"variants: [{key: low.wav seconds: 0.5} {key: high.wav seconds: 0.5}]"});
    RandomSource untouched = Random();
    float last = 0;
    for (int step = 0; step < 4; ++step) {
        Sound().PlayOneShot("event:/Step");
        const float hertz = Listen(0.5f).Hertz();
        EXPECT_GT(std::abs(hertz - last), 1000);
        last = hertz;
    }
    // The copy was taken before the steps, so equal bits mean that nothing was drawn from the
    // game's source in between.
    EXPECT_EQ(Random().Bits(), untouched.Bits());
}

TEST_F(SoundTest, ABufferPlaysAtItsOwnRateOnABus) {
    Sound().SetBusVolume("bus:/Film", 0.5f);
    SoundInstance film =
        Sound().Create(std::make_shared<SampleBuffer>(SampleBuffer{8000, 1, Sine(500, 1, 8000)}), "bus:/Film");
    film.Start();
    // The tone was sampled at 8000 a second, so it measures 500 Hz just when the mixer converts
    // from that rate to its own.
    const Heard heard = Settled();
    EXPECT_NEAR(heard.Hertz(), 500, 15);
    EXPECT_NEAR(heard.Peak(), 0.5f, 0.01f);

    NewWorld();
    EXPECT_EQ(Settled().Peak(), 0) << "A world takes its sounds with it.";
}

TEST_F(SoundTest, ABrokenClipIsSilent) {
    // Nothing at all, an Ogg mark without a page behind it, and a WAV whose data size claims far
    // more than what follows.
    for (const std::string bytes : {"", "OggS and no more", "RIFF....WAVEdata\xff\xff\xff\xff"}) {
        Define("low.wav", bytes);
        const SoundInstance loop = Start("Loop");
        EXPECT_EQ(Listen(0.05f).Peak(), 0);
    }
}

TEST_F(SoundTest, WithoutADeviceSoundsStillEndOnTime) {
    setenv("SDL_AUDIODRIVER", "no such driver", true);
    const SoundDevice device;
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no sound device")));
    Sound().Connect(device.Output());

    SoundInstance once = Start("Once");
    once.SetParameter("TileType", 2);
    // The clip lasts 0.5 s, so it must still play at 0.45 and be over at 0.55.
    RunSeconds(0.45f);
    EXPECT_TRUE(once.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(once.IsPlaying());

    const std::vector<SoundCue> record = Sound().TakeRecord();
    ASSERT_EQ(record.size(), 1u);
    EXPECT_EQ(record[0].path, "event:/Once");
    EXPECT_EQ(record[0].Parameter("TileType"), 2);
}

TEST_F(SoundTest, AnUnknownEventIsReportedOnceAndIsAMistakeInContent) {
    for (const char* path : {"event:/Nope", "event:/Nope", ""}) Sound().PlayOneShot(path);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("event:/Nope")));
    EXPECT_THAT(TakeSounds(), IsEmpty());

    // An empty event counts as no sound and is not reported, while the misspelt one is, although
    // nothing here plays it.
    LoadSceneText(R"(/Mute { SoundEmitter { event: "" } }  /Wrong { SoundEmitter { event: event:/Typo } })");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("event:/Typo")));
}

}  // namespace
}  // namespace Engine
