/*
 * Drives the tutorial with simulated input and checks what players get to see: the banner across
 * the screen, the tools in their hands and the tip in a player's bubble. Some tests play whole
 * levels, others a tiny map built on the spot. The steps of a test build on each other, since a
 * lesson shows only once the place, time or action before it has brought it on. Reading the banner
 * lets game time pass, so the reads are themselves part of the timing.
 */
#include "engine/animation/cutscene.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/text_label.h"
#include "game/core/tutorial_hide_show.h"
#include "game/fossils/schematic_door.h"
#include "game/items/draggable.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/player_special_prompt.h"
#include "support/radio.h"

namespace Tarnwick {
namespace {

using testing::HasSubstr;

// Only some of these helpers leave the game as it was: Banner moves the clock on and TakeTip
// empties the bubble, while Tools just looks.
class TutorialTest : public GameTest {
protected:
    /// What the banner says once a change has had time to show.
    std::string Banner(float after = 2.2f) {
        // Time runs before the canvas is read, so a banner that is due to change has done so by
        // then. An empty result stands for a hidden canvas, whatever text it still holds.
        RunSeconds(after);
        const Ref<GameUIManager> hud = GameUIManager::Instance();
        return hud->tutorialCanvas->Object().IsActive() ? hud->tutorialMessage->text : "";
    }
    // Sets the pose at once, with no walk between, so whatever lies on the way is skipped.
    static void StandAt(Vec3 place, float yaw = 0) { Player()->Object().SetPose(place, AngleAxis(yaw, kUp)); }
    /// The text of the first player's bubble since the last time it was taken.
    static std::string TakeTip() { return std::exchange(FindFirst<PlayerSpecialPrompt>()->messageText->text, ""); }
    /// What a player has in hand and may use: "pickaxe brush", "pickaxe", "brush" or "".
    static std::string Tools(int index = 0) {
        const Ref<PlayerBehaviour> player = Player(index);
        const PlayerAnimation& figure = *player->playerAnimaton;
        // A mismatch is reported but doesn't stop the helper; the result follows the permissions,
        // not the figure, with the pickaxe named first.
        EXPECT_EQ(figure.pickaxe->IsActive(), player->allowDig) << "The pickaxe is shown as it may dig";
        EXPECT_EQ(figure.brush->IsActive(), player->allowSweep) << "The brush is shown as it may sweep";
        std::vector<std::string> tools;
        if (player->allowDig) tools.emplace_back("pickaxe");
        if (player->allowSweep) tools.emplace_back("brush");
        return fmt::format("{}", fmt::join(tools, " "));
    }
};

TEST_F(TutorialTest, TheLabLeadsANewcomerFromTheFirstStepToTheElevatorAndThenKeepsQuiet) {
    EnterLevel("Lab");
    EXPECT_THAT(Banner(), HasSubstr("Walk"));
    EXPECT_EQ(Tools(), "") << "The tools come with their lessons";
    // The rope round the practice patch stands only until the lessons are done.
    const auto lessonRope = [] { return FindFirst<TutorialHideShow>(Inactive::Include)->Object().IsActive(); };
    EXPECT_TRUE(lessonRope());
    ASSERT_TRUE(WalkTo({24, 0, 25}) && WalkTo({16.9f, 0, 25}));
    EXPECT_THAT(Banner(), HasSubstr("dig"));
    EXPECT_EQ(Tools(), "pickaxe");
    // The second player's first press brings them in; the lesson waits for the first player's dig
    // below.
    Tap("Action", 1);
    RunSeconds(1);
    ASSERT_EQ(PlayerManager::Instance()->activePlayers.size(), 2u);
    EXPECT_EQ(Tools(1), "pickaxe") << "Who joins has what the others have";
    Tap("Action");
    EXPECT_THAT(Banner(), HasSubstr("brushes"));
    EXPECT_EQ(Tools(), "pickaxe brush");
    EXPECT_EQ(Tools(1), "pickaxe brush");
    Face({1, 0});
    for (int stroke = 0; stroke < 4; ++stroke) {
        Tap("Action");
        RunSeconds(0.6f);
    }
    EXPECT_THAT(Banner(), HasSubstr("stool"));
    StandAt(FindFirst<Draggable>()->Position() + Vec3(0, 0, -0.7f));
    Hold("Grab", 1.2f);
    EXPECT_THAT(Banner(), HasSubstr("stool"));
    // One hold left the stool lesson standing; it takes this second one to move on to the radio.
    Hold("Grab", 1.2f);
    EXPECT_THAT(Banner(), HasSubstr("radio"));
    StandAt({17, 0, 26});
    ASSERT_TRUE(TalkToTheCollector(*this));
    EXPECT_THAT(Banner(), HasSubstr("elevator"));

    EnterLevel("Lab");
    EXPECT_EQ(Banner(), "");
    // The lookup includes inactive objects, so the rope is still found once it is hidden.
    EXPECT_FALSE(lessonRope());
}

TEST_F(TutorialTest, AnsweringTheRadioAtOnceHandsOutEveryToolAndALaterVisitKeepsThem) {
    EnterLevel("Lab");
    EXPECT_EQ(Tools(), "");
    ASSERT_TRUE(TalkToTheCollector(*this));
    EXPECT_EQ(Tools(), "pickaxe brush");
    Tap("Action", 1);
    RunSeconds(1);
    ASSERT_EQ(PlayerManager::Instance()->activePlayers.size(), 2u);
    EXPECT_EQ(Tools(1), "pickaxe brush");

    // Past the lessons nothing is held back, from those who come in or those who join.
    LiveSave().levelProgress = 1;
    EnterLevel("Lab");
    RunSeconds(1);
    Tap("Action", 2);
    RunSeconds(1);
    ASSERT_EQ(PlayerManager::Instance()->activePlayers.size(), 3u);
    for (const int index : {0, 1, 2}) EXPECT_EQ(Tools(index), "pickaxe brush") << index;
}

TEST_F(TutorialTest, TheFirstDigSiteTeachesItsDoorAsThePlayerGetsThere) {
    bool lookedRound = false;
    const Referent watching;
    // Subscribed before the level is entered, because the scene has already started when
    // EnterLevel returns.
    Cutscene::onAnyStarted.Subscribe(&watching, [&] { lookedRound = true; });
    EnterLevel("01DigSite");
    EXPECT_TRUE(lookedRound) << "the arrival shows the door first";
    ASSERT_TRUE(WalkTo({15, 0, 16.5f}));
    EXPECT_THAT(Banner(), HasSubstr("Get digging"));
    // The first tile ends that line, and the banner goes on until the way through is dug.
    ASSERT_TRUE(WalkTo({22, 0, 16}));
    Face({1, 0});
    Hold("Action", 2);
    EXPECT_THAT(Banner(12), HasSubstr("Keep digging"));
    StandAt({28, 0, 21});
    EXPECT_THAT(Banner(), HasSubstr("skull"));
    StandAt({28, 0, 27});
    EXPECT_THAT(Banner(), HasSubstr("outline"));
    // The player stays put here: the lines follow by time alone, read about 2.2, 13.2 and 24.2
    // seconds after arriving.
    EXPECT_THAT(Banner(11), HasSubstr("turn"));
    EXPECT_THAT(Banner(11), HasSubstr("brush"));

    const Ref<SchematicDoor> door = FindFirst<SchematicDoor>();
    // Raising the door's events by hand spares the test from solving it. The banner must stay
    // empty between start and end, even for 12 seconds.
    door->onUnlockStart.Raise();
    EXPECT_EQ(Banner(12), "");
    door->onUnlockEnd.Raise();
    EXPECT_THAT(Banner(5), HasSubstr("elevator"));
}

TEST_F(TutorialTest, TheSecondDigSiteTeachesHandingInAndALockThatMustBeHeld) {
    EnterLevel("02DigSite");
    StandAt({29, 0, 17});
    EXPECT_THAT(Banner(), HasSubstr("carry"));
    EXPECT_THAT(Banner(11), HasSubstr("hand it in"));
    StandAt({22, 0, 28});
    // The line before it runs out meanwhile, and must not take the banner along.
    EXPECT_THAT(Banner(12), HasSubstr("turning"));
    // Back where the first lesson began, it must not start over.
    StandAt({29, 0, 17});
    EXPECT_EQ(Banner(), "");

    StandAt({22, 0, 28});
    Instantiate(Resources().Template("DraggableStool"), {Vec3(22, 0, 28.7f)});
    Press("Grab");
    // The two left holds add up to 1.4 seconds, more than the 1.2 that suffice below, yet the
    // lesson stays: the time must come from a single hold.
    for (const char* lock : {"Modifier R", "Modifier L", "Modifier L"}) {
        Hold(lock, 0.7f);
        EXPECT_THAT(Banner(), HasSubstr("turning"));
    }
    Hold("Modifier L", 1.2f);
    EXPECT_EQ(Banner(), "");
}

TEST_F(TutorialTest, ALeapPromptComesAndGoesUntilThePlayersAreAcross) {
    Play(std::vector<std::string>(6, "."));
    DefineTemplate("Leap", R"(base: Lesson  active: true
        PromptToLeap { textToShow: .  showPromptHere: Near  hidePromptHere: Far }  /Near { position: [0 0 3] }  /Far {})");
    const Ref<SceneObject> lesson = Instantiate(Resources().Template("Leap"), {Cell(0, 1)});
    // Rows 3 and 2 show the prompt and going back to 5 hides it. Reaching row 0 ends it for good,
    // so row 2, which showed it before, now shows nothing.
    for (const auto& [row, shown] : {std::pair{5, false}, {3, true}, {5, false}, {2, true}, {0, false}, {2, false}}) {
        StandAt(Cell(0, row));
        EXPECT_EQ(!Banner().empty(), shown) << row;
    }
    EXPECT_FALSE(lesson);
}

TEST_F(TutorialTest, ATipComesOnceToWhoLingersAndNotToWhoKnows) {
    Play({"...ss", "1..ss", "...ss"});
    RunSeconds(10);
    // Another text may be in the bubble here, so only the digging tip is ruled out; taking it also
    // clears the bubble for the next read.
    EXPECT_NE(TakeTip(), "Dig");
    StandAt(Cell(2, 1), 90);
    // The first ten seconds bring the tip and the read empties the bubble, so the second round
    // would catch a repeat.
    for (const char* expected : {"Dig", ""}) {
        RunSeconds(10);
        EXPECT_EQ(TakeTip(), expected);
    }

    // With the flag cleared the tip could come again, but the player digs first. The flag must
    // then be set although no tip was shown.
    LiveSave().tipDig = false;
    Tap("Action");
    RunSeconds(10);
    EXPECT_EQ(TakeTip(), "");
    EXPECT_TRUE(LiveSave().tipDig);
}

}  // namespace
}  // namespace Tarnwick
