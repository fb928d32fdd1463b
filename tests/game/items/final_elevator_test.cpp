/*
 * Takes Elevator29 through its arrivals, its descent once the skeleton is finished, and the
 * printer shot that leads to the score page and the credits. A small level is defined in SetUp in
 * which each of the lift's three events switches on an empty marker object, so Shown tells which
 * event has fired; the closing test plays 29Final instead. The save's lastLevelComplete picks the
 * branch, so a test that wants the finished state on arrival sets it before entering the level.
 */
#include "engine/animation/animator.h"
#include "engine/widgets/selection.h"
#include "game/camera/player_camera.h"
#include "game/items/elevator29.h"
#include "game/items/gate.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using Way = Loader::ElevatorDirection;

/// The last level in small: the lift on its skull, a printer, a score page, and a marker for each of the lift's events.
class FinalElevatorTest : public GameTest {
public:
    void SetUp() override {
        DefineScene("Map", "/Nothing {}");
        // Map rows run from north to south, with the bottom one at the origin. E is in column 2
        // and three rows up, so with origin [20 20] its cell is [22 23], which is where the
        // Elevator object has to stand.
        DefineLevel("TestFinal", R"(world: Abyss  version: 1.0000.00.01  origin: [20 20]
            legend { E { tile: Pit } }
            map: [".ooo.." ".oEo.." ".ooo.." "......" "......"]
            scene {
                /Elevator { base: Elevator29  position: [22 0 23]
                    Elevator { printerAnimator: Printer  scorePage: Score  finishButton: Score/Finish
                        onLevelCompleted: [{ target: Completed  call: SetActive  with: true }]
                        onLevelNotcompleted: [{ target: NotCompleted  call: SetActive  with: true }]
                        onGameAlreadyCompleted: [{ target: AlreadyCompleted  call: SetActive  with: true }] } }
                /Printer { base: ScorePrinter  position: [25 0 20] }
                /Score { active: false  Canvas {}  /Finish { base: PauseButton  active: false } }
                /Completed { active: false }  /NotCompleted { active: false }  /AlreadyCompleted { active: false }
            })");
    }

    static Ref<Elevator29> Lift() { return FindFirst<Elevator29>(); }
    static float Height() { return Lift()->Position().y; }
    static bool Shown(std::string_view path) { return Object(path)->IsActive(); }

    /// Runs until the platform has set off.
    void StartArrival(Way way) {
        Launch();
        Loader::Instance()->elevatorDir = way;
        EnterLevel("TestFinal");
        // Set again for the second load, so that the trip does not depend on what the first entry
        // left in it.
        Loader::Instance()->elevatorDir = way;
        Loader::Instance()->LoadLevelWithoutSaving("TestFinal");
        ASSERT_TRUE(RunUntil([] { return Lift() && Lift()->inMotion; }));
    }
    void Complete() {
        Launch();
        LiveSave().lastLevelComplete = true;
    }
};

TEST_F(FinalElevatorTest, BeforeTheEndTheRidersArriveOnTheSkullAndAfterItOnTheGround) {
    // On the skull the lift stands at 4.25, on the ground at 0.125, and the animator's state has
    // to agree.
    const struct {
        bool complete;
        const char* state;
        float height;
    } cases[] = {{false, "OnSkull", 4.25f}, {true, "Normal", 0.125f}};
    for (const auto& [complete, state, height] : cases) {
        SCOPED_TRACE(state);
        Launch();
        LiveSave().lastLevelComplete = complete;
        StartArrival(Way::down);
        RunFrames(2);
        EXPECT_EQ(Lift()->animator->CurrentState(), state);
        EXPECT_FLOAT_EQ(Height(), height);
        EXPECT_FALSE(Player()->allowInput);
        EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::Manual);

        ASSERT_TRUE(RunUntil([] { return Player()->allowInput; }));
        EXPECT_NEAR(Player()->Position().y, height, 0.2f);
        EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::FollowCamera);
        EXPECT_NEAR(PlayerCamera::Instance()->GetDistance(), Lift()->levelEntranceDistanceEnd, 0.5f);
        // Arriving in a finished game fires both Completed and AlreadyCompleted, whereas finishing
        // it in play, tested further down, fires Completed alone.
        EXPECT_EQ(Shown("Completed"), complete);
        EXPECT_EQ(Shown("AlreadyCompleted"), complete);
        EXPECT_EQ(Shown("NotCompleted"), !complete);
    }
}

TEST_F(FinalElevatorTest, ALoadWithoutATripShutsTheGateAtOnceEvenInANewGameAndLetsTheRidersGoAFrameLater) {
    Launch();
    ASSERT_TRUE(LiveSave().IsNewGame());
    // No direction is set first, so this entry counts as a load without a trip.
    EnterLevel("TestFinal");
    EXPECT_FLOAT_EQ(Height(), 4.25f);
    EXPECT_GT(Lift()->elevatorGate->gateTargetValue, 0.2f) << "shut a moment ago, and opening";
    RunSeconds(1.5f);
    EXPECT_EQ(Lift()->elevatorGate->gateTargetValue, 0);
    EXPECT_TRUE(Shown("NotCompleted"));
    EXPECT_FALSE(Lift()->animator->IsEnabled());
}

TEST_F(FinalElevatorTest, FinishingTheSkeletonLowersTheLiftToTheGroundAndShowsWhatComesAfter) {
    Launch();
    EnterLevel("TestFinal");
    EXPECT_FLOAT_EQ(Height(), 4.25f);
    LiveSave().SetLastLevelComplete();
    Lift()->LowerToGround();
    // No frame has run since the call, so the event must fire at the start of the descent and not
    // at its end.
    EXPECT_TRUE(Shown("Completed"));
    EXPECT_FALSE(Shown("AlreadyCompleted"));
    RunSeconds(6);
    EXPECT_NEAR(Height(), 0.125f, 0.01f);
}

TEST_F(FinalElevatorTest, ThePrinterShotSavesTheWayHomeFirstThenPrintsTheScoreAndOffersTheFinish) {
    Complete();
    EnterLevel("TestFinal");
    LiveSave().previousLevelIndex = 3;
    LiveSave().showLevelUnlock = true;
    // Relaunched without a frame in between, so the way home must be saved within the call itself.
    // The two values set above, 3 and true, show that it also resets them to 0 and false.
    Lift()->LookAtPrinter();
    Relaunch();
    EXPECT_EQ(LiveSave().sceneToLoadNext, "Lab");
    EXPECT_EQ(LiveSave().previousLevelIndex, 0);
    EXPECT_FALSE(LiveSave().showLevelUnlock);

    EnterLevel("TestFinal");
    Lift()->LookAtPrinter();
    RunFrames(2);
    EXPECT_FALSE(Player()->allowInput);
    EXPECT_FALSE(PlayerCamera::Instance()->allowCameraShake);
    // Counted from the call, the printer runs at about 1 second, the score page is up at about 4,
    // and the finish button follows by about 7.2.
    RunSeconds(1);
    EXPECT_EQ(On<Animator>("Printer")->CurrentState(), "Printing");
    EXPECT_FALSE(Shown("Score"));
    RunSeconds(3);
    EXPECT_TRUE(Shown("Score"));
    EXPECT_FALSE(Shown("Score/Finish"));
    RunSeconds(3.2f);
    EXPECT_TRUE(Shown("Score/Finish"));
    EXPECT_EQ(Selection().Selected()->name, "Finish");
    EXPECT_NEAR(Distance(WithY(PlayerCamera::Instance()->pivotTransform->Position(), 0), Vec3(25, 0, 20)), 0, 0.5f);
    EXPECT_FALSE(Player()->allowInput) << "the finish button decides what comes next";
}

TEST_F(FinalElevatorTest, InTheLastLevelThePrintersLeverShowsOnceTheSkeletonIsWholeAndEndsTheGame) {
    Launch();
    EnterLevel("29Final");
    EXPECT_FLOAT_EQ(Height(), 4.25f);
    EXPECT_FALSE(Shown("Printer/Lever"));

    Complete();
    EnterLevel("29Final");
    EXPECT_FLOAT_EQ(Height(), 0.125f);
    ASSERT_TRUE(Shown("Printer/Lever"));
    const Vec3 lever = Object("Printer/Lever")->Position();
    // Stands 0.8 east of the lever, turned to face west towards it, so that Action reaches it.
    Player()->Object().SetPose(lever + kRight * 0.8f, AngleAxis(270, kUp));
    RunFrames(2);
    Tap("Action");
    ASSERT_TRUE(RunUntil([] { return Shown("ScorePage"); }));
    EXPECT_EQ(LiveSave().sceneToLoadNext, "Lab");
    ASSERT_TRUE(RunUntil([] { return Shown("ScorePage/Book/Scores/Farewell/Credits"); }));
    Tap("Submit");
    EXPECT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "Credits"; }));
}

}  // namespace
}  // namespace Tarnwick
