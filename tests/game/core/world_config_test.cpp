/*
 * Checks that a pause raises the music's menu parameter slowly and that a resume lowers it faster,
 * starting from the value it had reached.
 */
#include "game/core/world_config.h"

#include "engine/audio/sound_emitter.h"
#include "game/ui/pause_screen.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

class WorldConfigTest : public GameTest {};

TEST_F(WorldConfigTest, PausingMufflesTheWorldsTuneSlowlyAndResumingClearsItFromWhereItGot) {
    Play({"#####", "#...#", "#####"});
    const Ref<SoundEmitter> music = FindFirst<WorldConfig>()->Get<SoundEmitter>();
    ASSERT_TRUE(music);
    EXPECT_EQ(music->event, SoundPath("event:/Music/Digsite"));

    // The fade has to advance although scaled time stands still, at about 0.5 a second: 0.25 after
    // half a second.
    Time().SetScale(0);
    PauseScreen::OnPause.Raise();
    RunSeconds(0.5f);
    const float muffled = music->Parameter("menu");
    EXPECT_NEAR(muffled, 0.25f, 0.03f);
    PauseScreen::OnResume.Raise();
    RunSeconds(0.1f);
    EXPECT_GT(music->Parameter("menu"), 0);
    EXPECT_LT(music->Parameter("menu"), muffled);
    // The 0.25 must be used up within 0.25 seconds of resuming, 0.1 above and 0.15 here.
    RunSeconds(0.15f);
    EXPECT_EQ(music->Parameter("menu"), 0);
}

}  // namespace
}  // namespace Tarnwick
