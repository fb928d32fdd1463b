#include "engine/audio/mixer.h"
#include "support/world_test.h"

namespace Engine {
namespace {

/// The game's events, each with a parameter that the game sets and two values of it that must sound apart.
struct Case {
    const char* event;
    const char* parameter;
    float low, high;
};

void PrintTo(const Case& with, std::ostream* stream) {
    *stream << with.event << " " << with.parameter << " " << with.low << " and " << with.high;
}

/// A second and a half of one start of the event, mixed offline with the parameter set before it starts.
std::vector<Vec2> Render(WorldTest& test, const Case& with, float value) {
    // A new world of the same seed draws the same takes, so only the parameter differs between two renders.
    test.NewWorld(1);
    const auto mixer = std::make_shared<Mixer>();
    Sound().Connect(mixer);
    SoundInstance instance = Sound().Create(with.event);
    instance.SetParameter(with.parameter, value);
    instance.Start();
    std::vector<Vec2> heard(90 * (kMixRate / 60));
    for (size_t at = 0; at < heard.size(); at += kMixRate / 60) {
        test.RunFrames();
        mixer->Mix(std::span(heard).subspan(at, kMixRate / 60));
    }
    instance.Stop(StopMode::Immediate);
    return heard;
}

float Rms(const std::vector<Vec2>& frames) {
    double sum = 0;
    for (const Vec2& frame : frames) sum += (frame.x * frame.x + frame.y * frame.y) / 2;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(frames.size())));
}

class SoundParameterTest : public WorldTest, public testing::WithParamInterface<Case> {};

TEST_P(SoundParameterTest, IsHeard) {
    const Case& with = GetParam();
    const std::vector<Vec2> low = Render(*this, with, with.low);
    const std::vector<Vec2> high = Render(*this, with, with.high);
    std::vector<Vec2> difference(low.size());
    for (size_t i = 0; i < low.size(); ++i) difference[i] = high[i] - low[i];
    const float louder = std::max(Rms(low), Rms(high));
    EXPECT_GT(louder, 1e-3f) << "Neither is heard.";
    EXPECT_GT(Rms(difference), 0.2f * louder) << "The parameter changes little.";
}

INSTANTIATE_TEST_SUITE_P(
    Events, SoundParameterTest,
    testing::Values(
        Case{"event:/SFX/Dig_PickaxeHit", "TileType", 0, 2}, Case{"event:/SFX/Dig_PickaxeBreak", "TileType", 0, 2},
        Case{"event:/SFX/Dig_PickaxeHit", "TileType", 0, 1}, Case{"event:/SFX/Player_Drag", "Magnitude", 0.5f, 3},
        Case{"event:/SFX/GiantFossil_Drag", "Magnitude", 0.5f, 2}, Case{"event:/SFX/Fossil_Sweep", "Clean", 0, 1},
        Case{"event:/SFX/Fossil_SweepMoss", "Clean", 0, 1},
        Case{"event:/SFX/Fossil_CompleteStep", "CompleteStep", 0, 1},
        Case{"event:/SFX/Bridge_Deploy", "Progress", 0, 1}, Case{"event:/SFX/Elevator_Start", "ElevatorLanded", 0, 1},
        Case{"event:/SFX/Crawler_Steps", "CrawlerSteps", 0, 1}, Case{"event:/UI/PlayerSpecial_Submit", "Cancel", 0, 1},
        Case{"event:/Music/Digsite", "menu", 0, 1}),
    [](const auto& info) {
        const std::string_view event = info.param.event;
        return fmt::format("{}_{}{}", event.substr(event.rfind('/') + 1), info.param.parameter,
                           info.param.high < 2 && info.param.low == 0 && info.index == 2 ? "Hard" : "");
    });

}  // namespace
}  // namespace Engine
