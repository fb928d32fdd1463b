/*
 * Checks when two connectors link, what a link does to pose, sound, body and skeleton count, and
 * how links come apart or return after a restart. A head piece with its connector facing south
 * waits in each test, and Offer puts a second piece at a chosen distance from it, then grabs and
 * releases it to set off the snap. Other tests have the hauler carry pieces there as a player
 * would.
 */
#include "engine/physics/collider.h"
#include "game/fossils/piece_test.h"

namespace Tarnwick {
namespace {

using testing::Not;

constexpr const char* kSnapSound = "event:/SFX/Fossil_Snap";

/// An end piece whose connector points south at the middle of the room.
class SnappingTest : public PieceTest {
protected:
    void SetUp() override {
        PlayInRoom();
        // Turned by 180 degrees, the head has its connector half a cell south of its centre, at
        // row 4.5.
        head = Lay("End", Cell(5, 5), 180);
    }

    /// Lays a piece that far from fitting, and lets a player pick it up and put it down.
    Ref<FossilPiece> Offer(const std::string& name, Vec3 offset, float yaw = 0) {
        const Ref<FossilPiece> piece = Lay(name, Cell(8, 2));
        Settle();
        const Quat rotation = AngleAxis(yaw, kUp);
        // The offset is the gap between the two connectors, whatever the yaw, because the piece is
        // set back half a cell along its own forward axis. With offset -0.29 and yaw 0 the
        // connector lies at row 4.21 and the centre at 3.71.
        piece->Object().SetPose(Cell(5, 4.5f) + offset - rotation * kForward * 0.5f, rotation);
        piece->OnGrab(Player());
        piece->OnRelease(Player());
        RunSeconds(1);
        return piece;
    }

    Ref<FossilPiece> head;
};

TEST_F(SnappingTest, APieceSnapsFromWithinReachOnly) {
    const struct {
        Vec3 offset;
        float yaw;
        bool links;
    } cases[] = {
        {{0, 0, -0.29f}, 0, true},    {{0, 0, -0.31f}, 0, false},      {{0.28f, 0, 0}, 0, true},
        {{0.2f, 0, -0.2f}, 40, true}, {{-0.1f, 0, -0.25f}, -70, true}, {{0, 0, -0.02f}, 30, true},
    };
    for (const auto& [offset, yaw, links] : cases) {
        SCOPED_TRACE(testing::PrintToString(offset));
        TakeSounds();
        const Ref<FossilPiece> tail = Offer("End", offset, yaw);
        EXPECT_EQ(AreLinked(head, tail), links);
        EXPECT_EQ(Contains(TakeSounds(), kSnapSound), links);
        EXPECT_EQ(SkeletonCount(), links ? 1 : 0);
        // Linked pieces must both refuse a body of their own; when the snap fails, one that
        // accepts is enough.
        EXPECT_EQ(head->ConnectRigidbody() || tail->ConnectRigidbody(), !links);
        if (links) {
            EXPECT_THAT(tail->connectors[0]->Position(), IsNear(head->connectors[0]->Position(), 0.01f));
            EXPECT_LT(Angle(tail->Object().Forward(), kForward), 3);
        }
        EXPECT_THAT(head->Position(), IsNear(Cell(5, 5), 0.05f));
        // Frees the head for the next case, which would otherwise meet a connector already in use.
        tail->OnBreak();
        RunFrames();
    }
}

TEST_F(SnappingTest, AClosedConnectorTakesNoPiece) {
    head->ApplyMoss();
    // A gap of 0.2 is well within reach, so only the moss can keep the piece off.
    EXPECT_FALSE(Offer("End", {0, 0, -0.2f})->SocketCheck());
}

TEST_F(SnappingTest, AnObstacleAheadStopsTheSnapInSilence) {
    DefineTemplate("Post", "BoxCollider { center: [0 0.5 0] size: [0.1 1 0.7] }");
    // The post covers columns 5.23 to 5.33 and rows 4.0 to 4.7, beside the path of a tail that
    // would have to move from row 3.72 to 4.0.
    Instantiate(Resources().Template("Post"), {Cell(5.28f, 4.35f)});
    const Ref<FossilPiece> tail = Offer("End", {0, 0, -0.28f});
    EXPECT_FALSE(tail->SocketCheck());
    EXPECT_THAT(TakeSounds(), Not(testing::Contains(kSnapSound)));
    EXPECT_FALSE(tail->Object().Parent());
}

TEST_F(SnappingTest, APlayerBuildsASkeletonAndTakesItApartAgain) {
    const Ref<FossilPiece> spine = Lay("Spine", Cell(2, 3), 110);
    const Ref<FossilPiece> tail = Lay("End", Cell(8, 2), 200);
    Settle();
    ASSERT_TRUE(hauler.Attach(spine->connectors[0], head->connectors[0]));
    // The spine's second connector is still open, so the two linked pieces do not count as a
    // skeleton yet.
    EXPECT_EQ(SkeletonCount(), 0);
    EXPECT_THAT(spine->GetConnectedFossilNames(), testing::ElementsAre("End"));

    ASSERT_TRUE(WalkTo(Cell(5, 2)));
    ASSERT_TRUE(hauler.Attach(tail->connectors[0], spine->connectors[1]));
    RunFrames(2);
    EXPECT_EQ(head->Object().Root()->name, "Skeleton (3 Pieces)");
    EXPECT_TRUE(head->isComplete);

    ASSERT_TRUE(hauler.Grab(tail, -kForward));
    EXPECT_EQ(SkeletonCount(), 0);
    EXPECT_FALSE(head->isComplete || head->Object().Parent());
    // Taking the tail off dissolves the skeleton but leaves the other link alone, so the spine
    // still gets no body.
    EXPECT_TRUE(AreLinked(head, spine));
    EXPECT_FALSE(spine->ConnectRigidbody());

    // Its last link gone, a neighbour can be pushed again.
    spine->OnBreak();
    EXPECT_TRUE(head->ConnectRigidbody());
}

TEST_F(SnappingTest, APieceThatFillsAGapLinksAtBothEnds) {
    const Ref<FossilPiece> tail = Lay("End", Cell(5, 3));
    // The spine starts at row 4 and 0.2 to the side, leaving both of its connectors 0.2 from those
    // at rows 4.5 and 3.5.
    const Ref<FossilPiece> spine = Offer("Spine", {0.2f, 0, 0});
    EXPECT_TRUE(AreLinked(spine, head) && AreLinked(spine, tail));
    EXPECT_EQ(SkeletonCount(), 1);
}

TEST_F(SnappingTest, LinksAndSkeletonsAreFoundAgainAfterARestart) {
    Offer("End", {0, 0, -0.2f});
    Lay("Spine", Cell(2, 4));
    // The facing connectors of the two spines lie at rows 4.5 and 4.7, within reach, but nobody
    // lets go of either piece. They must stay unlinked, also after loading.
    Lay("Spine", Cell(2, 5.2f));
    Settle();
    Relaunch();
    EnterLevel(kTestLevel);

    EXPECT_EQ(SkeletonCount(), 1);
    ASSERT_EQ(FindAll<FossilPiece>().size(), 4u);
    for (const auto& piece : FindAll<FossilPiece>()) {
        EXPECT_EQ(piece->SocketCheck(), piece->Name() == "End");
        EXPECT_NE(piece->ConnectRigidbody(), piece->SocketCheck());
    }
}

}  // namespace
}  // namespace Tarnwick
