/*
 * Works the Grab button and the stick as a player would and checks what becomes of the thing that
 * is dragged or carried. The tests place it in the lane of DiggerTest, let 0.6 seconds pass and
 * then press Grab. The button stays pressed until a Release, so each test has to let go before it
 * can grab afresh.
 */
#include "digger_test.h"
#include "engine/animation/animator.h"
#include "engine/physics/spring_joint.h"

namespace Tarnwick {
namespace {

using GrabbingTest = DiggerTest;

TEST_F(GrabbingTest, AGrabKeepsTryingForAMomentOnTheWayToAPiece) {
    PlayLane(".......");
    // Grab is pressed before the walk and only once. The piece two cells away must be caught by
    // that same press on the way, while for the one at 4.5 the attempt has lapsed.
    for (const auto& [distance, reached] : {std::pair{2.0f, true}, {4.5f, false}}) {
        Player()->Object().SetPosition(Along(0));
        const Ref<SceneObject> piece = Put("FossilPiece", Along(distance));
        RunSeconds(0.6f);
        Press("Grab");
        Walk(kEast, 1.2f);
        EXPECT_EQ(Player()->IsDragging(), reached) << distance;
        Release("Grab");
        piece->Destroy();
        RunSeconds(0.5f);
    }
}

TEST_F(GrabbingTest, ADraggedPieceIsFacedAndFollowsUntilItIsLetGo) {
    PlayLane("........");
    Player()->Object().SetPosition(Along(4));
    const Ref<SceneObject> piece = Put("FossilPiece", Along(5));
    const Ref<Animator> animator = Player()->playerAnimaton->myAnimator;
    RunSeconds(0.6f);
    Press("Grab");
    // Two frames let the grab take hold before the stick moves, so that the walk pushes the piece.
    RunFrames(2);
    Walk(kEast, 0.3f);
    EXPECT_EQ(animator->CurrentState(), "Push");
    Walk(-kEast, 0.9f);
    EXPECT_EQ(animator->CurrentState(), "Pull");
    // The digger began at 4 and first pushed east, so ending below 3 means that the piece was
    // pulled for more than a cell.
    EXPECT_LT(Progress(), 3);
    EXPECT_THAT(piece->Position(), IsNear(Player()->Position() + kRight, 0.3f));
    // The digger still faces the piece in the east although the walk went west.
    EXPECT_LT(Angle(Player()->Object().Forward(), kRight), 15);

    TakeSounds();
    Release("Grab");
    RunSeconds(0.5f);
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/Fossil_Drop"));
    const Vec3 left = piece->Position();
    // Walking off sideways would drag the piece along if the joint between the two were still
    // there.
    Walk({0, 1}, 0.4f);
    EXPECT_FALSE(Player()->Get<SpringJoint>());
    EXPECT_THAT(piece->Position(), IsNear(left, 0.02f));
}

TEST_F(GrabbingTest, WhatIsCarriedIsPutDownByReleasingRollingAndLeaving) {
    PlayLane("........", 2);
    // Rolling and leaving happen with Grab still pressed. Leaving comes last because it takes the
    // first player out of the game; the second one keeps it going.
    const std::function<void()> endings[] = {
        [] { Release("Grab"); },
        [] { Player()->DoDodge(); },
        [] { PlayerManager::Instance()->RemovePlayer(Player()); },
    };
    for (const auto& end : endings) {
        Player()->Object().SetPosition(Along(0));
        const Ref<SceneObject> fossil = Put("SmallFossil", Along(0.8f));
        RunSeconds(0.6f);
        Press("Grab");
        RunFrames(2);
        Walk(kEast, 0.5f);
        // Without something in hand the endings would have nothing to put down.
        ASSERT_TRUE(Player()->carryObject);
        end();
        RunSeconds(1.2f);
        ASSERT_TRUE(fossil);
        EXPECT_FALSE(fossil->Parent());
        // The fossil started at 0.8, so lying beyond 2 shows that it was put down where the digger
        // had got to.
        EXPECT_GT(fossil->Position().x, Along(2).x);
        // Needed after the roll and the leaving, which do not let go of the button themselves.
        Release("Grab");
        fossil->Destroy();
        RunFrames(2);
    }
}

TEST_F(GrabbingTest, TheArmsComeDownWhenWhatWasCarriedIsGone) {
    PlayLane("....");
    const Ref<SceneObject> fossil = Put("SmallFossil", Along(0.8f));
    RunSeconds(0.6f);
    Press("Grab");
    RunSeconds(0.3f);
    fossil->Destroy();
    RunFrames(2);
    // The button is let go only after the fossil has gone, and this must not add a second HoldEnd.
    Release("Grab");
    RunFrames(2);
    EXPECT_THAT(TakeActions(), testing::ElementsAre("HoldStart", "HoldEnd"));
}

}  // namespace
}  // namespace Tarnwick
