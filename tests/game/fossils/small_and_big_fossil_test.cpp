/*
 * Covers two kinds of piece that are handled unlike the ordinary ones: a pebble that is carried
 * rather than dragged, and a big fossil that lies under several tiles. The pebble tests drive the
 * player through the hauler and the stick, then check where the piece ends up and how fast the
 * player moves. The big fossil tests change the grid or the rigid body directly and check the
 * piece's state.
 */
#include "engine/physics/rigidbody.h"
#include "game/fossils/big_fossil.h"
#include "game/fossils/piece_test.h"
#include "game/grid/level_grid.h"

namespace Tarnwick {
namespace {

using SmallFossilTest = PieceTest;
using BigFossilTest = PieceTest;

TEST_F(SmallFossilTest, IsCarriedToAConnectorAndSnapsOnHoweverItLay) {
    PlayInRoom();
    const Ref<FossilPiece> head = Lay("End", Cell(6, 6), 180);
    const Ref<FossilPiece> pebble = Lay("Pebble", Cell(3, 3), 180);
    Settle();
    ASSERT_TRUE(hauler.Grab(pebble, -kForward));
    EXPECT_FALSE(Player()->IsDragging());
    ASSERT_TRUE(WalkTo(Cell(6, 3)));
    ASSERT_TRUE(hauler.MoveTo(Cell(6, 5.15f)));
    hauler.LetGo();
    RunSeconds(1);

    EXPECT_TRUE(AreLinked(head, pebble));
    // Let go at row 5.15, the pebble must come to rest within 0.06 of row 5.25, so the snap itself
    // has to close the last 0.1.
    EXPECT_THAT(pebble->Position(), IsNear(Cell(6, 5.25f), 0.06f));
    EXPECT_EQ(SkeletonCount(), 1);
}

TEST_F(SmallFossilTest, PutDownAgainstAWallItEndsUpInTheRoom) {
    PlayInRoom();
    const Ref<FossilPiece> pebble = Lay("Pebble", Cell(3, 5));
    Settle();
    ASSERT_TRUE(hauler.Grab(pebble, -kForward));
    SetStick({0, 1});
    // Two seconds of walking north from row 5 press the carried pebble against the wall before it
    // is let go.
    RunSeconds(2);
    SetStick({});
    hauler.LetGo();
    ASSERT_TRUE(WalkTo(Cell(3, 4)));
    RunSeconds(1);

    EXPECT_LT(pebble->Position().z, Cell(3, 7.35f).z);
    EXPECT_NEAR(pebble->Position().y, 0, 0.05f);
}

TEST_F(SmallFossilTest, BreakingInTheCarriersArmsLiftsThePenalty) {
    PlayInRoom();
    const Ref<FossilPiece> pebble = Lay("Pebble", Cell(3, 3));
    Settle();
    ASSERT_TRUE(hauler.Grab(pebble, -kForward));
    SetStick({1, 0});
    RunSeconds(0.6f);
    EXPECT_LT(Player()->currentSpeed, Player()->GetMaxMoveSpeed());

    // The piece breaks with no LetGo before it and with the stick still held, so the return to
    // full speed cannot come from a release.
    pebble->OnCrush();
    RunSeconds(0.5f);
    EXPECT_EQ(Player()->currentSpeed, Player()->GetMaxMoveSpeed());
}

TEST_F(BigFossilTest, IsStuckUntilTheLastTileOverItIsGone) {
    PlayInRoom();
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    const Vec3 covered[] = {Cell(5, 5), Cell(6, 5), Cell(6, 4)};
    for (const Vec3& cell : covered) grid->PlaceTileAt(TileName::Soft, cell.x, cell.z);
    // This tile lies outside the four cells round the centre at (5.5, 4.5) and is never destroyed,
    // so it must not keep the piece buried.
    grid->PlaceTileAt(TileName::Soft, Cell(7, 4).x, Cell(7, 4).z);
    const Ref<FossilPiece> big = Lay("BigFossil", Cell(5.5f, 4.5f));
    Settle();

    grid->DestroyTileAt(covered[0]);
    Stand(Cell(5, 3.3f));
    Press("Grab");
    SetStick({0, -1});
    RunSeconds(1);
    EXPECT_TRUE(big->IsBuried());
    EXPECT_THAT(big->Position(), IsNear(Cell(5.5f, 4.5f), 0.001f));

    // One blast takes both.
    grid->DestroyTileAt(covered[1]);
    grid->DestroyTileAt(covered[2]);
    // No frame runs between the two removals or before this check, so the buried state has to be
    // right at once.
    EXPECT_FALSE(big->IsBuried());
}

TEST_F(BigFossilTest, KeepsItsMassWhenItArrivesWithoutABody) {
    PlayInRoom();
    const Ref<FossilPiece> big = Lay("BigFossil", Cell(5.5f, 4.5f));
    // Read before the body is switched off, to compare with the settings found once
    // ConnectRigidbody has succeeded.
    const RigidbodySettings settings = big->myRigidbody->Settings();
    big->GetInitializer()->SetRigidbodyActive(false);
    Settle();
    big->GetInitializer()->SetRigidbodyActive(true);

    ASSERT_TRUE(big->ConnectRigidbody());
    EXPECT_EQ(big->myRigidbody->Settings(), settings);
}

}  // namespace
}  // namespace Tarnwick
