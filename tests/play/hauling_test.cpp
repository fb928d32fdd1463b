// Big pieces that the team hauls down passages they nearly fill, with the stick and the buttons alone.

#include "game/fossils/piece_test.h"
#include "support/explorer.h"

namespace Tarnwick {
namespace {

class Hauling : public PieceTest {
protected:
    /// The team keeps its loads clear of the elevator's rails, so its levels need one.
    static constexpr const char* kElevator = "legend { E { tile: Pit  scene: Elevator } }";

    /// Two rooms, joined by a passage three cells wide that runs north from the middle of the first.
    void PlayTwoRooms() {
        std::vector<std::string> rows{"###########"};
        rows.insert(rows.end(), 5, "#.........#");
        rows.insert(rows.end(), 6, "####...####");
        rows.insert(rows.end(), 2, "#.........#");
        rows.insert(rows.end(), {"#......ooo#", "#......oEo#", "#......ooo#", "###########"});
        Play(rows, kElevator);
        Stand(Cell(2, 2));
    }

    static bool InThePassage(Int2 cell) { return cell.y >= Cell(0, 6).z && cell.y <= Cell(0, 11).z; }

    Explorer explorer{*this};
};

// Lying as it will lie at the end, across the passage, a ribcage would fill it from wall to wall.
TEST_F(Hauling, ALongPieceGoesDownTheMiddleOfAPassageTurnedAlongIt) {
    PlayTwoRooms();
    const Ref<FossilPiece> ribcage = Lay("BigRibcage", Cell(5, 3));
    Settle();
    const std::optional<Explorer::HaulingWay> way = Explorer::WayToHaul(*ribcage, Cell(5, 14), 0);
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->keepsRoom);
    ASSERT_EQ(way->cells.size(), way->yaws.size());
    int inThePassage = 0;
    for (size_t step = 0; step < way->cells.size(); ++step) {
        const Int2 cell = way->cells[step];
        if (!InThePassage(cell)) continue;
        ++inThePassage;
        EXPECT_EQ(cell.x, RoundToInt(Cell(5, 0).x)) << "step " << step;
        EXPECT_NEAR(std::abs(DeltaAngle(way->yaws[step], 0)), 90, 0.1f) << "step " << step;
    }
    EXPECT_EQ(inThePassage, 6);
    EXPECT_NEAR(DeltaAngle(way->yaws.back(), 0), 0, 0.1f) << "It ends as it will lie";

    ASSERT_TRUE(explorer.Haul(ribcage, Cell(5, 14), 0)) << explorer.LastTrouble();
    EXPECT_THAT(ribcage->Position(), IsNear(Cell(5, 14), 0.1f));
    EXPECT_NEAR(DeltaAngle(ribcage->Object().Euler().y, 0), 0, 4);
}

// A piece lying in the outer corner of a bend is shoved by a wide load, rather than gone round by the inner corner that
// the load would catch on.
TEST_F(Hauling, AWidePieceTakesTheBendOfAPassageWide) {
    Play({"##############",  //
          "##############",  //
          "####.........#",  //
          "####.........#",  //
          "####.........#",  //
          "####...#######",  //
          "####...#######",  //
          "####...#######",  //
          "####...#######",  //
          "#.........####",  //
          "#.........####",  //
          "#......ooo####",  //
          "#......oEo####",  //
          "#......ooo####",  //
          "##############"},
         kElevator);
    Stand(Cell(2, 2));
    const Ref<FossilPiece> skull = Lay("BigSkull", Cell(5, 2));
    (void)Lay("Spine", Cell(4, 12));
    Settle();
    const std::optional<Explorer::HaulingWay> way = Explorer::WayToHaul(*skull, Cell(10, 11), 0);
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->keepsRoom);
    for (const Int2& cell : way->cells) {
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                EXPECT_TRUE(Explorer::IsGround(cell + Int2(x, y)))
                    << Explorer::Where(Explorer::MiddleOf(cell)) << " is beside a wall";
            }
        }
    }
    ASSERT_TRUE(explorer.Haul(skull, Cell(10, 11), 0)) << explorer.LastTrouble();
    EXPECT_THAT(skull->Position(), IsNear(Cell(10, 11), 0.1f));
}

}  // namespace
}  // namespace Tarnwick
