/*
 * Works the pause menu with simulated keys, buttons and sticks, and checks its effect on the
 * clock, the players' input, the HUD, the party and the save. PlayRoom sets the scene, Choose or
 * TapKey then opens the menu, and IsPaused reads the outcome from the one PauseScreen instance.
 * The helpers run frames between inputs, so that each press and release is seen on its own.
 */
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/selection.h"
#include "game/core/loader.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/pause_screen.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

class PauseTest : public GameTest {
protected:
    void PlayRoom(int players = 1) {
        Play({".....", ".....", "....."}, "", players);
        // Player 0 stands in column 1 and player 1 in column 3, with a free column between them.
        for (int index = 0; index < players; ++index) Player(index)->Object().SetPosition(Cell(1 + 2 * index, 1));
        RunFrames(2);
    }

    static bool IsPaused() { return PauseScreen::Instance()->paused; }

    void TapKey(std::string_view key) {
        for (const bool pressed : {true, false}) {
            // Runs frames after the release too, so that a late answer to it shows before the
            // caller looks.
            Input().SetKey(key, pressed);
            RunFrames(5);
        }
    }

    /// Pauses, and submits the entry so many steps below the first.
    void Choose(int entry, int player = 0) {
        Tap("Start", player);
        RunFrames(2);
        // The tilt is -1 on even steps and 0 on odd ones: entry 1 is one tilt down and one
        // release, and entry 0 submits whatever the menu opens on.
        for (int step = 0; step < 2 * entry; ++step) {
            SetStick({0, step % 2 - 1}, player);
            RunFrames(2);
        }
        Tap("Submit", player);
    }
};

TEST_F(PauseTest, TheKeyThatClosesTheMenuNeitherOpensItAgainNorActsInTheGame) {
    PlayRoom();
    int pauses = 0;
    int resumes = 0;
    PauseScreen::OnPause.Subscribe(this, [&] { ++pauses; });
    PauseScreen::OnResume.Subscribe(this, [&] { ++resumes; });
    const Vec3 place = Player()->Position();
    // The banner and the bubbles would show through the shade, under the menu's hints; the coins stay in front.
    const Ref<Canvas> hud = GameUIManager::Instance()->Get<Canvas>();
    const Ref<Canvas> coins = Object("OverPause")->Get<Canvas>();

    // Each round opens with Escape and closes with the key under test, so a key that also opened
    // the menu again would push the counts past 4.
    for (const char* key : {"Escape", "Return", "L", "J"}) {
        SCOPED_TRACE(key);
        TapKey("Escape");
        ASSERT_TRUE(IsPaused());
        EXPECT_EQ(Time().Scale(), 0);
        EXPECT_FALSE(Player()->allowInput);
        EXPECT_FALSE(hud->IsEnabled());
        EXPECT_TRUE(coins->IsEnabled());

        TapKey(key);
        ASSERT_FALSE(IsPaused());
        EXPECT_EQ(Time().Scale(), 1);
        EXPECT_TRUE(hud->IsEnabled());
        EXPECT_TRUE(Player()->allowInput);
        EXPECT_TRUE(Object("OverAll/SavingIndicator")->IsActive());
        RunSeconds(1.5f);
        EXPECT_FALSE(Object("OverAll/SavingIndicator")->IsActive());
        EXPECT_THAT(Player()->Position(), IsNear(place, 0.05f));
    }
    EXPECT_EQ(pauses, 4);
    EXPECT_EQ(resumes, 4);
}

TEST_F(PauseTest, TheSecondEntryDropsItsOwnerOutButRespawnsTheLastPlayer) {
    PlayRoom(2);
    Choose(1, 1);
    ASSERT_EQ(PlayerManager::Instance()->activePlayers.size(), 1);
    EXPECT_EQ(Player()->playerID, 0);
    EXPECT_TRUE(Object("DropOut/OtherLabel")->IsActiveSelf());
    ASSERT_TRUE(RunUntil([] { return Player()->allowInput; }, 1));

    Choose(1);
    // Long enough for the menu to shut, short enough to catch the respawn still under way.
    RunSeconds(0.2f);
    EXPECT_FALSE(Object("DropOut/OtherLabel")->IsActiveSelf());
    EXPECT_FALSE(IsPaused());
    EXPECT_FALSE(Player()->allowInput) << "while being respawned";
    EXPECT_TRUE(RunUntil([] { return Player()->allowInput; }, 3));
}

TEST_F(PauseTest, QuittingFromTheMenuKeepsTheCash) {
    PlayRoom();
    PlayerManager::Instance()->GotMoney(42);
    Choose(5);
    EXPECT_TRUE(RunUntil([] { return Engine::World::Current().HasQuit(); }, 1));
    // The new world has to get the 42 from what was stored, not from memory.
    NewWorld();
    Launch();
    EXPECT_EQ(LiveSave().cash, 42);
}

TEST_F(PauseTest, ItStaysShutDuringAChangeOfScene) {
    PlayRoom();
    Loader::Instance()->SetLoadScreen(true);
    Tap("Start");
    EXPECT_FALSE(IsPaused());
    Loader::Instance()->SetLoadScreen(false);
    // The same tap works now, so it was the load screen that held the first one back.
    Tap("Start");
    EXPECT_TRUE(IsPaused());
}

}  // namespace
}  // namespace Tarnwick
