/*
 * Checks how a digger walks, turns, rolls and is held still, mostly by the distance covered and
 * the actions that DiggerTest notes. Walk puts the stick back to the middle without running
 * another frame, so speeds read right after it are those of the walk. Distances are in cells along
 * the lane, where a whole number is the middle of a cell. The tests also pin down times, such as
 * the cooldown of a roll, so the lengths of their waits matter.
 */
#include "digger_test.h"
#include "engine/animation/animator.h"

namespace Tarnwick {
namespace {

using MovementTest = DiggerTest;
using testing::Contains;

TEST_F(MovementTest, AWalkGathersSpeedStopsShortAndIsSlowedByALoad) {
    PlayLane("..............");
    Walk(kEast, 0.2f);
    const float early = Player()->myRigidbody->velocity.x;
    // The walk goes straight on from the first one, as no frame has passed between them, and
    // reaches top speed after one second in all.
    Walk(kEast, 0.8f);
    const float top = Player()->myRigidbody->velocity.x;
    EXPECT_GT(early, 3);
    EXPECT_GT(top, early + 0.5f);
    EXPECT_THAT(TakeSounds(), Contains("event:/SFX/Player1_Footsteps"));

    // The stick is already back in the middle here, so what is covered from now on is the stopping
    // distance.
    const float letGoAt = Progress();
    RunSeconds(1);
    EXPECT_LT(Progress() - letGoAt, 0.55f) << "one more step at full speed, then the drag";
    EXPECT_NEAR(Player()->Position().y, 0, 0.02f);

    Player()->SetMovementPenalty(0.5f);
    Walk(kEast, 1);
    EXPECT_NEAR(Player()->myRigidbody->velocity.x, top / 2, 0.1f);
}

TEST_F(MovementTest, AStickInsideTheDeadZoneTurnsToTheNearestSixteenthWithoutWalking) {
    PlayLane("....");
    // A sixteenth of a turn is 22.5 degrees. 50 is 2.2 of these and goes to 2, which is 45; 150 is
    // 6.7 and goes to 7, which is 157.5.
    for (const auto& [stickYaw, facing] : {std::pair{5.0f, 0.0f}, {50, 45}, {-100, -90}, {150, 157.5f}}) {
        // Yaw 0 points north, hence the sine for x and the cosine for y. The stick is pushed by
        // only 0.08, enough to turn but not to walk.
        Walk(0.08f * Vec2(std::sin(Radians(stickYaw)), std::cos(Radians(stickYaw))), 0.5f);
        // DeltaAngle compares round the circle, so -90 and 270 count as the same facing.
        EXPECT_NEAR(DeltaAngle(Player()->Object().Euler().y, facing), 0, 1.01f) << stickYaw;
    }
    EXPECT_THAT(Player()->Position(), IsNear(Along(0), 0.02f));
}

TEST_F(MovementTest, ARollIsThreeCellsLongShieldsAtFirstAndHasACooldown) {
    PlayLane(".........");
    std::vector<float> rolled;
    PlayerManager::Instance()->OnDodgeRoll.Subscribe(this, [&](float distance) { rolled.push_back(distance); });
    Tap("Dodge");
    // No frame has run since the tap, so the shield must be there from the very start of the roll.
    EXPECT_FALSE(Player()->OnCrush());
    RunSeconds(0.85f);
    // This tap comes 0.85 seconds after the first and falls into the cooldown, so the list still
    // has one roll after another half second.
    Tap("Dodge");
    RunSeconds(0.5f);
    ASSERT_EQ(rolled.size(), 1u);
    EXPECT_NEAR(rolled[0], 3, 0.25f);
    EXPECT_NEAR(Progress(), 3, 0.25f);

    Tap("Dodge");
    RunSeconds(0.3f);
    // 0.3 seconds into the next roll the shield is over and a crush counts again.
    EXPECT_TRUE(Player()->OnCrush());
    RunSeconds(0.6f);
    EXPECT_FALSE(CanWalk()) << "The end of the roll must not put a knocked-out digger back on their feet.";
}

TEST_F(MovementTest, ARollLeapsOneCellOfPitFromNearOrFar) {
    // The pit reaches from 2.5 to 3.5. The starts lie between 1.2 and 0.1 cells from its edge, and
    // a roll of three cells carries even the first to about 4.3.
    PlayLane("...o....");
    for (const float start : {1.3f, 1.8f, 2.4f}) {
        Player()->Object().SetPosition(Along(start));
        RunSeconds(0.2f);
        Tap("Dodge");
        RunSeconds(1.2f);
        ASSERT_FALSE(Player()->IsDown()) << start;
        EXPECT_GT(Progress(), 3.7f) << start;
    }
}

TEST_F(MovementTest, AFreezeCutsARollShortAndLastsUntilEachFreezerLetsGo) {
    PlayLane("........");
    const Ref<SceneObject> door = SceneObject::Create("Door");
    const Ref<SceneObject> lift = SceneObject::Create("Lift");
    Tap("Dodge");
    RunFrames(5);
    // The door freezes the player twice and the lift once, so three holds are in force.
    for (const auto& freezer : {door, door, lift}) Player()->SetPlayerControlsActive(false, freezer);
    EXPECT_THAT(TakeActions(), Contains("DodgeCancel"));
    EXPECT_TRUE(Player()->myRigidbody->useGravity);
    EXPECT_FALSE(CanWalk());

    lift->Destroy();
    // A freezer that is destroyed cannot let go any more, so its hold must end with it; otherwise
    // the player would stay frozen for good.
    RunFrames(1);
    // Holds are counted for each freezer: the first release by the door leaves one of its two in
    // force.
    Player()->SetPlayerControlsActive(true, door);
    EXPECT_FALSE(CanWalk());
    Player()->SetPlayerControlsActive(true, door);
    EXPECT_TRUE(CanWalk());
}

// The facing is caught while the stick swings round, then held; a stick eased off it turns the digger on the spot.
TEST_F(MovementTest, AStickEasedOffAHeldFacingShufflesRoundAndBack) {
    PlayLane("....");
    const Ref<Animator> animator = Player()->playerAnimaton->myAnimator;
    const Vec2 north{0, 1};
    SetStick(kEast);
    RunFrames();
    SetStick(north);
    RunFrames();
    // Rotation is locked while the digger is still on the way from east to north, so the facing
    // differs from the stick.
    Player()->allowRotation = false;

    SetStick(north * 0.5f);
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState(), "Turn");
    SetStick({});
    RunSeconds(0.6f);
    EXPECT_EQ(animator->CurrentState(), "Idle") << "the turn ends by itself";

    SetStick(north);
    RunFrames();
    // Half a push is what counts as easing off here, so a second turn begins, this time to be
    // interrupted.
    SetStick(north * 0.5f);
    RunFrames(2);
    EXPECT_EQ(animator->CurrentState(), "Turn");
    SetStick(north);
    RunFrames(2);
    EXPECT_NE(animator->CurrentState(), "Turn") << "a stick pushed all the way again cuts the turn short";
    EXPECT_THAT(TakeActions(), testing::IsSupersetOf({"TurnStart", "TurnEnd"}));
}

// A player held still by a conversation or a cutscene who keeps pressing is there, not idle.
TEST_F(MovementTest, OnlyAnIdlePlayerLeavesTheGame) {
    PlayLane("....", 3);
    const Ref<PlayerBehaviour> idler = Player(1);
    const Ref<PlayerBehaviour> listener = Player(2);
    const Ref<SceneObject> radio = SceneObject::Create("Radio");
    // The listener is frozen throughout, so their presses have no effect in the game and can only
    // count as a sign of life.
    listener->SetPlayerControlsActive(false, radio);
    for (const Ref<PlayerBehaviour>& each : {Player(0), idler, listener}) each->maxIdleTime = 3;
    // Four rounds of a second each outlast the limit of three, while the first and third player
    // press in every round. The second never does.
    for (int round = 0; round < 4; ++round) {
        Tap("Special");
        Tap("Action", 2);
        RunSeconds(1);
    }
    EXPECT_FALSE(idler);
    EXPECT_TRUE(listener) << "left while frozen, though pressing";
    EXPECT_EQ(PlayerManager::Instance()->activePlayers.size(), 2u);
}

}  // namespace
}  // namespace Tarnwick
