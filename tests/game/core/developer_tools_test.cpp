/*
 * Drives the cheat overlay and the reset tool with simulated buttons. Selected() reads the boxed
 * line, and Push() moves that box, so the cheat test is one chain in which each push starts from
 * the entry the last one reached.
 */
#include "engine/render/graphics.h"
#include "engine/widgets/overlay.h"
#include "game/core/reset_tool.h"
#include "game/items/lamp.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

class DeveloperToolsTest : public GameTest {
protected:
    void SetUp() override { Play({"#####", "#...#", "#...#", "#...#", "#####"}); }

    /// Empty while the overlay is hidden.
    static std::string Selected() {
        const auto found = std::ranges::find(Overlay().Lines(), true, &OverlayService::Line::boxed);
        return found == Overlay().Lines().end() ? "" : found->text;
    }
    void Push(float tilt) {
        SetStick({0, tilt});
        // The stick is held for several frames and then let go for as many; the box must move by
        // one entry, not by one a frame.
        RunFrames(4);
        SetStick({0, 0});
        RunFrames(4);
    }
};

TEST_F(DeveloperToolsTest, BothItemButtonsShowTheCheatsAndAPushMovesOneEntry) {
    Press("Item L");
    RunFrames(2);
    EXPECT_EQ(Selected(), "");
    Press("Item R");
    Push(1);
    EXPECT_EQ(Selected(), "unlock levels");

    const int cash = LiveSave().cash;
    Push(-1);
    // Held for half a second, the cash entry must still pay out once: exactly 250.
    Hold("Action", 0.5f);
    EXPECT_EQ(LiveSave().cash, cash + 250);

    Push(-1);
    Push(-1);
    Tap("Action");
    EXPECT_EQ(Graphics().Quality(), LiveSave().graphicsQuality - 1);

    Push(-1);
    Push(-1);
    Tap("Action");
    EXPECT_EQ(FindAll<Lamp>().size(), 1u);
    EXPECT_THAT(Overlay().Lines(),
                testing::Contains(testing::Field(&OverlayService::Line::text, testing::HasSubstr(" speed: "))));

    for (int entry = 0; entry < 4; ++entry) Push(-1);
    Tap("Action");
    Release("Item L");
    RunFrames(2);
    EXPECT_EQ(Selected(), "");
    const Ref<ResetTool> tool = FindFirst<ResetTool>();
    ASSERT_TRUE(tool);
    Tap("Submit");  // the page opens on its way out
    EXPECT_FALSE(tool->Object().IsActive());
}

TEST_F(DeveloperToolsTest, TheResetToolStartsOverAndErasesTheSavesOnlyWhenAskedTo) {
    LiveSave().cash = 77;
    PlayerManager::Instance()->SaveGlobalSave();
    // Keeping comes first, because erasing would leave no 77 for the second round to find. Launch
    // then reads the cash from disk, not from memory.
    for (const bool erase : {false, true}) {
        const Ref<ResetTool> tool = SceneObject::Create("Tool")->Add<ResetTool>();
        erase ? tool->EraseResetGame() : tool->ResetGame();
        ASSERT_TRUE(RunUntil([&] { return !tool && Scenes().Active()->Name() == "Start"; }));
        Launch();
        EXPECT_EQ(LiveSave().cash == 77, !erase);
    }
}

}  // namespace
}  // namespace Tarnwick
