/*
 * Drags a spine about with one or two players and checks how closely it follows, what its locks
 * hold still, whether it fits round a corner, and how its mass changes as holders come and go.
 * Most tests start with Begin, which lets the piece settle before it is grabbed, so that falling
 * isn't mistaken for dragging.
 */
#include "engine/physics/rigidbody.h"
#include "game/fossils/piece_test.h"

namespace Tarnwick {
namespace {

/// A spine in the middle of a room.
class DraggingTest : public PieceTest {
protected:
    void Begin(int players = 1) {
        PlayInRoom(players);
        piece = Lay("Spine", Cell(5, 4));
        Settle();
        ASSERT_TRUE(hauler.Grab(piece, -kForward));
    }

    // Signed, so that a heading of 350 reads as -10 and small turns either way from north compare
    // well.
    float Yaw() const { return DeltaAngle(0, piece->Object().Euler().y); }
    float Leash() const { return Distance(piece->Position(), Player()->Position()); }

    Ref<FossilPiece> piece;
};

TEST_F(DraggingTest, APieceFollowsCloselyLiesFlatAndStopsWithItsHolder) {
    Begin();
    const float leash = Leash();
    for (const Vec2& stick : {Vec2(0, -1), Vec2(1, 0), Vec2(0, 1), Vec2(-1, 0), Vec2(1, 0)}) {
        SetStick(stick);
        // Checked in each frame, because a lag or a tilt in mid-turn would be gone by the end.
        for (int frame = 0; frame < 35; ++frame) {
            RunFrames();
            ASSERT_NEAR(Leash(), leash, 0.2f);
            ASSERT_LT(Angle(piece->Object().Up(), kUp), 6);
        }
    }
    SetStick({});
    RunSeconds(0.5f);
    const Vec3 rest = piece->Position();
    RunSeconds(1);
    EXPECT_THAT(piece->Position(), IsNear(rest, 0.02f));
}

TEST_F(DraggingTest, OneLockKeepsItsHeadingAndTheOtherItsPlace) {
    Begin();
    const float yaw = Yaw();
    ASSERT_TRUE(hauler.MoveTo(Cell(7, 5)));
    EXPECT_NEAR(Yaw(), yaw, 0.5f);

    const Vec3 place = piece->Position();
    ASSERT_TRUE(hauler.TurnTo(150));
    EXPECT_THAT(piece->Position(), IsNear(place, 0.02f));
}

TEST_F(DraggingTest, APieceIsPulledThroughACorridorOfOneCellAndRoundItsCorner) {
    Play({"#########",  //
          "#...#####",  //
          "#.....###",  //
          "#...#.###",  //
          "#####.###",  //
          "####...##",  //
          "####...##",  //
          "#########"});
    // The start is turned by different amounts, as a piece that comes in askew is the likelier to
    // jam.
    for (const float yaw : {0.0f, 20.0f, 45.0f}) {
        Stand(Cell(3, 5));
        piece = Lay("Spine", Cell(2, 5.2f), yaw);
        Settle();
        ASSERT_TRUE(hauler.Grab(piece, kRight));
        EXPECT_TRUE(WalkTo(Cell(5, 5)) && WalkTo(Cell(5, 1))) << yaw;
        // The corridor opens into the lower room at row 2, so below 2.3 the piece is through.
        EXPECT_LT(piece->Position().z, Cell(5, 2.3f).z) << yaw;
        hauler.LetGo();
        // Breaking it clears the room for the next yaw.
        piece->OnBreak();
    }
}

TEST_F(DraggingTest, APieceIsLightUntilItsLastHolderLetsGo) {
    Begin(2);
    const float heldMass = piece->myRigidbody->mass;
    Hauler helper(*this, 1);
    ASSERT_TRUE(helper.Grab(piece, -kRight));
    hauler.LetGo();
    EXPECT_TRUE(Player(1)->IsDragging());
    EXPECT_EQ(piece->myRigidbody->mass, heldMass);

    helper.LetGo();
    // The free mass is the held mass divided by the drag strength: at a strength of 0.5, 10 held
    // would be 20 free.
    EXPECT_FLOAT_EQ(piece->myRigidbody->mass * Player()->DragStrength(), heldMass);
}

TEST_F(DraggingTest, LettingGoOfAPieceThatHasLostItsBodyEndsTheDrag) {
    Begin();
    piece->GetInitializer()->SetRigidbodyActive(false);
    hauler.LetGo();
    EXPECT_FALSE(piece->BeingUsedByPlayer());
    EXPECT_FALSE(Player()->dragTransform);
}

}  // namespace
}  // namespace Tarnwick
