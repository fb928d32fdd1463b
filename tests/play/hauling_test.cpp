// Big pieces that the team hauls down passages they nearly fill, with the stick and the buttons alone.

#include "engine/physics/physics.h"
#include "game/fossils/piece_test.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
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

// Two pieces that have snapped together lie fast, but come apart once taken hold of: the team drags them out of the
// way one by one rather than squeezing past them.
TEST_F(Hauling, PiecesSnappedTogetherInAPassageAreDraggedOutOfTheWayOfAWideLoad) {
    PlayTwoRooms();
    const Ref<FossilPiece> ribcage = Lay("BigRibcage", Cell(5, 3));
    const Ref<FossilPiece> spine = Lay("Spine", Cell(5, 7));
    const Ref<FossilPiece> end = Lay("End", Cell(5, 8), 180);
    Settle();
    ASSERT_TRUE(AreLinked(spine, end));
    const std::optional<Explorer::HaulingWay> way = Explorer::WayToHaul(*ribcage, Cell(5, 14), 0);
    ASSERT_TRUE(way);
    EXPECT_TRUE(way->keepsRoom);

    ASSERT_TRUE(explorer.Haul(ribcage, Cell(5, 14), 0)) << explorer.LastTrouble();
    EXPECT_THAT(ribcage->Position(), IsNear(Cell(5, 14), 0.1f));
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

// Once the pieces round it are laid, the last empty outline of a door is open on one side alone, and no cell beside it
// is free: the piece is brought a little further off, in front of that side, and slides in from there.
TEST_F(Hauling, APieceGoesOntoAnOutlineThatLaidPiecesHemInOnThreeSides) {
    Play({"###############",  //
          "#####.....#####",  //
          "#####..X..#####",  //
          "#.............#",  //
          "#.............#",  //
          "#.............#",  //
          "#.............#",  //
          "#.............#",  //
          "#.............#",  //
          "#.............#",  //
          "#.........ooo.#",  //
          "#.........oEo.#",  //
          "#.........ooo.#",  //
          "###############"},
         "legend { E { tile: Pit  scene: Elevator }  X { scene: WyvernDoor } }");
    Stand(Cell(12, 7));
    const Ref<SchematicDoor> door = FindFirst<SchematicDoor>();
    ASSERT_TRUE(door);
    Ref<SchematicDoorTemplate> hips;
    for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
        if (outline->desiredPiece->Name() == "BodyHips") {
            hips = outline;
        } else {
            (void)Lay(outline->desiredPiece->Name(), outline->Position(), outline->Object().Euler().y);
        }
    }
    ASSERT_TRUE(hips);
    const Ref<FossilPiece> piece = Lay("BodyHips", Cell(12, 8), 30);
    Settle();
    const auto isLaid = [&](Ref<SchematicDoorTemplate> outline) { return outline->IsTemplateComplete(); };
    ASSERT_EQ(std::ranges::count_if(door->templates, isLaid), std::ssize(door->templates) - 1);
    // Its west, east and south are taken.
    for (const Vec3& side : {-kRight, kRight, -kForward}) {
        const auto found = Physics().OverlapSphere(WithY(hips->Position() + side * 0.9f, 0.3f), 0.2f,
                                                   {LayerMask::All(), Triggers::Ignore});
        EXPECT_TRUE(std::ranges::any_of(
            found, [](Ref<Collider> each) { return each->Object().GetInParents<FossilPiece>() != nullptr; }))
            << "No piece lies " << Explorer::Where(side) << " of it";
    }
    ASSERT_TRUE(Explorer::WayToHaul(*piece, hips->Position(), hips->Object().Euler().y));

    ASSERT_TRUE(explorer.Haul(piece, hips->Position(), hips->Object().Euler().y)) << explorer.LastTrouble();
    EXPECT_TRUE(RunUntil([&] { return door->opened || std::ranges::all_of(door->templates, isLaid); }, 3));
}

}  // namespace
}  // namespace Tarnwick
