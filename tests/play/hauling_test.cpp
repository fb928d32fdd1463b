// Big pieces that the team hauls down passages they nearly fill, with the stick and the buttons alone.

#include "engine/physics/physics.h"
#include "game/core/loader.h"
#include "game/creatures/crawler.h"
#include "game/fossils/piece_test.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
#include "game/items/lamp.h"
#include "game/items/support.h"
#include "support/campaign_player.h"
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

// Full moss grows back between strokes, and the dirt under it takes strokes of its own once it is off.
TEST_F(Hauling, FullMossIsBrushedOffAndTheDirtUnderItAfter) {
    PlayTwoRooms();
    const Ref<FossilPiece> piece = Lay("Spine", Cell(5, 3));
    Settle();
    const auto overgrow = [&] {
        piece->ApplyMoss();
        RunSeconds(9);
        ASSERT_TRUE(piece->mossy);
        ASSERT_GT(piece->myProperties.mossAmount, 0.99f);
    };
    ASSERT_NO_FATAL_FAILURE(overgrow());
    const float dirt = piece->myProperties.currentDirtiness;
    ASSERT_GT(dirt, 0);
    ASSERT_TRUE(explorer.BrushOffMoss(piece)) << explorer.LastTrouble();
    EXPECT_FALSE(piece->mossy);
    EXPECT_EQ(piece->myProperties.currentDirtiness, dirt) << "Brushing the moss off takes no dirt";

    ASSERT_NO_FATAL_FAILURE(overgrow());
    ASSERT_TRUE(explorer.BrushClean(piece)) << explorer.LastTrouble();
    EXPECT_FALSE(piece->mossy);
    EXPECT_FALSE(piece->myProperties.IsDirty());
}

// A crawler that has come up by the elevator would gnaw the piece that is to ride along while it is being brushed: the
// team sends it off first, and the piece rides clean.
TEST_F(Hauling, TheTeamSendsACrawlerOffThePieceOnTheDeckAndThenBrushesIt) {
    Play({"###########",  //
          "#.........#",  //
          "#.........#",  //
          "#....ooo..#",  //
          "#....oEo..#",  //
          "#....ooo..#",  //
          "#.........#",  //
          "#.........#",  //
          "###########"},
         kElevator);
    Stand(Cell(2, 1));
    const Ref<FossilPiece> cargo = Lay("Spine", Loader::Instance()->GetElevatorPosition() + Vec3(0.3f, 0, 0.3f));
    Settle();
    ASSERT_TRUE(cargo->myProperties.IsDirty());
    const Ref<Crawler> crawler =
        Instantiate(Resources().Template("Crawler Monster"), {Cell(2, 6), AngleAxis(90, kUp)})->Get<Crawler>();
    crawler->Initialize(Cell(2, 6), AngleAxis(90, kUp), CrawlerSpawnMode::FromGround);
    ASSERT_TRUE(RunUntil([&] { return crawler->crawlerState == Crawler::CrawlerState::Walking; }, 5));

    CampaignPlayer team(*this);
    ASSERT_EQ(team.LoadCargo(), cargo);
    EXPECT_FALSE(cargo->myProperties.IsDirty());
    EXPECT_THAT(team.BrushedIn(Scenes().Active()->Name()), testing::ElementsAre("Spine (cargo)"));
    EXPECT_THAT(team.LeftDirtyIn(Scenes().Active()->Name()), testing::IsEmpty());
}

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

// A standing prop fills its cell with its post, though nothing stands there for a walker to bump into: a load is
// brought round it, down the passage beside it, where it would otherwise be pushed against the post again and again.
TEST_F(Hauling, APieceIsHauledRoundAPropThatStandsInThePassage) {
    std::vector<std::string> rows{"###########"};
    rows.insert(rows.end(), 5, "#.........#");
    rows.insert(rows.end(), 2, "####...####");
    rows.insert(rows.end(), {"####.T.####", "####...####", "####...####"});
    rows.insert(rows.end(), 2, "#.........#");
    rows.insert(rows.end(), {"#......ooo#", "#......oEo#", "#......ooo#", "###########"});
    Play(rows, "legend { E { tile: Pit  scene: Elevator }  T { saved: TrapSupport  data: deployed } }");
    Stand(Cell(2, 2));
    const Ref<FossilPiece> body = Lay("BodyDrake", Cell(5, 4));
    Settle();
    const Int2 prop = Explorer::CellOf(Cell(5, 8));
    ASSERT_EQ(FindAll<Support>().size(), 1u);
    ASSERT_TRUE(FindAll<Support>().front()->IsStanding());

    const std::optional<Explorer::HaulingWay> way = Explorer::WayToHaul(*body, Cell(5, 13), 0);
    ASSERT_TRUE(way);
    EXPECT_FALSE(Contains(way->cells, prop)) << "The way goes through the prop";
    ASSERT_TRUE(explorer.Haul(body, Cell(5, 13), 0)) << explorer.LastTrouble();
    EXPECT_THAT(body->Position(), IsNear(Cell(5, 13), 0.1f));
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

/// A door whose outlines lie before it, nine in three rows unless another door is named, each laid with its piece but
/// the one named; a piece for that one lies in the east, where the player stands.
class HemmedIn : public Hauling {
protected:
    void LayAllBut(const std::string& name, const std::string& kind = "WyvernDoor", int players = 1) {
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
             "legend { E { tile: Pit  scene: Elevator }  X { scene: " + kind + " } }", players);
        for (int player = 0; player < players; ++player) Stand(Cell(12 - player, 7), 0, player);
        door = FindFirst<SchematicDoor>();
        ASSERT_TRUE(door);
        for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
            if (outline->desiredPiece->Name() == name) {
                empty = outline;
            } else {
                (void)Lay(outline->desiredPiece->Name(), outline->Position(), outline->Object().Euler().y);
            }
        }
        ASSERT_TRUE(empty);
        piece = Lay(name, Cell(12, 8), 30);
        Settle();
        ASSERT_EQ(Laid(), std::ssize(door->templates) - 1);
    }

    /// Whether a piece lies beside the empty outline, that way.
    bool IsTaken(Vec3 side) const {
        const auto found = Physics().OverlapSphere(WithY(empty->Position() + side * 0.9f, 0.3f), 0.2f,
                                                   {LayerMask::All(), Triggers::Ignore});
        return std::ranges::any_of(
            found, [](Ref<Collider> each) { return each->Object().GetInParents<FossilPiece>() != nullptr; });
    }

    bool Haul() { return explorer.Haul(piece, empty->Position(), empty->Object().Euler().y); }

    /// The team opens the door, having dragged the stray off the empty outline and from beside it.
    void ExpectTheDoorOpenedWithout(Ref<FossilPiece> stray) {
        Settle();
        CampaignPlayer team(*this);
        ASSERT_TRUE(team.OpenTheDoors({}));
        EXPECT_TRUE(door->opened);
        ASSERT_TRUE(stray);
        EXPECT_GT(Distance(WithY(stray->Position(), 0), WithY(empty->Position(), 0)), 1.5f);
    }

    std::ptrdiff_t Laid() const {
        return std::ranges::count_if(door->templates,
                                     [](Ref<SchematicDoorTemplate> outline) { return outline->IsTemplateComplete(); });
    }

    Ref<SchematicDoor> door;
    Ref<SchematicDoorTemplate> empty;
    Ref<FossilPiece> piece;
};

// Open on its north alone, no cell beside the outline is free: the piece is brought a little further off, before that
// side, and slides in from there.
TEST_F(HemmedIn, APieceSlidesOntoAnOutlineOpenOnOneSide) {
    LayAllBut("BodyHips");
    EXPECT_TRUE(IsTaken(-kRight) && IsTaken(kRight) && IsTaken(-kForward) && !IsTaken(kForward));
    ASSERT_TRUE(Explorer::WayToHaul(*piece, empty->Position(), empty->Object().Euler().y));

    ASSERT_TRUE(Haul()) << explorer.LastTrouble();
    EXPECT_TRUE(RunUntil([&] { return door->opened || Laid() == std::ssize(door->templates); }, 3));
}

// Walled in on every side, as where its own piece was lost after those round it were laid, the outline is opened by
// taking one of them off again, which is left loose off the outlines to be laid once more.
TEST_F(HemmedIn, APieceLaidBesideAnOutlineWalledInOnEverySideIsTakenOffToMakeWay) {
    LayAllBut("BodyDrake");
    EXPECT_TRUE(IsTaken(-kRight) && IsTaken(kRight) && IsTaken(-kForward) && IsTaken(kForward));
    ASSERT_FALSE(Explorer::WayToHaul(*piece, empty->Position(), empty->Object().Euler().y));

    ASSERT_TRUE(Haul()) << explorer.LastTrouble();
    ASSERT_TRUE(RunUntil([&] { return empty->IsTemplateComplete(); }, 3));
    EXPECT_FALSE(door->opened);
    EXPECT_EQ(Laid(), std::ssize(door->templates) - 1);
    for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
        if (outline->IsTemplateComplete()) continue;
        std::vector<Ref<FossilPiece>> own = FindAll<FossilPiece>();
        std::erase_if(own, [&](Ref<FossilPiece> each) { return each->Name() != outline->desiredPiece->Name(); });
        ASSERT_EQ(own.size(), 1u) << outline->desiredPiece->Name();
        EXPECT_FALSE(own.front()->OnSlab()) << outline->desiredPiece->Name() << " lies on an outline";
    }
}

// The shell lies in the middle of the turtle, among its head, its tail and its four fins. With one fin lost, a way
// leads up to its outline from that side, but no side of the shell leaves its hauler room to let go there: one of the
// pieces round it is taken off to make way.
TEST_F(HemmedIn, APieceWhoseHaulerWouldHaveNoRoomToLetGoOnItsOutlineHasOneBesideItTakenOff) {
    LayAllBut("BodyShell", "TurtleDoor");
    std::vector<Ref<FossilPiece>> fins = FindAll<FossilPiece>();
    std::erase_if(fins, [](Ref<FossilPiece> each) { return each->Name() != "Fin"; });
    const Vec3 southEast = empty->Position() + Vec3(0.5f, 0, -0.9f);
    const Ref<FossilPiece> lost = *std::ranges::min_element(
        fins, {}, [&](Ref<FossilPiece> each) { return Distance(each->Position(), southEast); });
    lost->Object().Destroy();
    Settle();
    const float yaw = empty->Object().Euler().y;
    ASSERT_TRUE(Explorer::WayToHaul(*piece, empty->Position(), yaw));
    ASSERT_FALSE(Hauler(*this).HasRoomAt(Hauler::Load::Of(*piece), empty->Position(), yaw));

    ASSERT_TRUE(Haul()) << explorer.LastTrouble();
    ASSERT_TRUE(RunUntil([&] { return empty->IsTemplateComplete(); }, 3));
    EXPECT_EQ(Laid(), std::ssize(door->templates) - 2);
}

// Of four players, those who are not at work keep clear of a piece that is hauled: one who stood on the only side from
// which it can be let go on an outline open to the north alone would leave its hauler no hold.
TEST_F(HemmedIn, OthersStepAwayFromTheSidesOfAPieceThatIsHauled) {
    LayAllBut("BodyHips", "WyvernDoor", 4);
    const Vec3 reach = Hauler::Load::Of(*piece).halfSize + Vec3(Hauler::kBerth);
    Stand(piece->Object().ToWorld(kForward * reach), 0, 1);
    Stand(piece->Object().ToWorld(kRight * reach), 0, 2);
    Stand(piece->Object().ToWorld(-kRight * reach), 0, 3);
    CampaignPlayer team(*this, 4);
    ASSERT_TRUE(team.OpenTheDoors({}));
    EXPECT_TRUE(door->opened);
}

// A loose piece of another kind that a haul has shoved onto the empty outline is dragged off it by the team, which
// then lays the outline's own there and opens the door.
TEST_F(HemmedIn, APieceOfAnotherKindOnTheEmptyOutlineIsDraggedOffBeforeItsOwnIsLaid) {
    LayAllBut("TailDrake");
    ExpectTheDoorOpenedWithout(Lay("Spine", empty->Position() - kRight * 0.3f));
}

// So is a spare of a kind that is laid already from beside the empty outline, on its open side, where it would wall
// the outline in with those laid round it.
TEST_F(HemmedIn, ASpareBesideTheEmptyOutlineIsDraggedOffBeforeItsOwnIsLaid) {
    LayAllBut("TailDrake");
    ExpectTheDoorOpenedWithout(Lay("SpineNeck", empty->Position() - kRight * 1.1f, 90));
}

/// A door of two outlines in a hall with room behind them on either side, one of them laid, and a lamp that the level
/// has set in the hall before them, near enough to guard them: standing, or knocked over.
class LampByTheOutlines : public Hauling, public testing::WithParamInterface<bool> {};

// As at the mouth of a crawlers' pit, the lamp guards the outlines already: the team leaves it where it stands, and
// sets one that a haul has knocked over there up again where it lies, rather than carrying it behind the outlines.
TEST_P(LampByTheOutlines, IsLeftWhereItIsByTheTeam) {
    Play({"###########",  //
          "####...####",  //
          "####.X.####",  //
          "#.........#",  //
          "#.........#",  //
          "#.........#",  //
          "#.........#",  //
          "#.........#",  //
          "#.....ooo.#",  //
          "#.....oEo.#",  //
          "#.....ooo.#",  //
          "###########"},
         "legend { E { tile: Pit  scene: Elevator }  X { scene: EmberDoor } }");
    const Ref<SchematicDoor> door = FindFirst<SchematicDoor>();
    ASSERT_TRUE(door);
    const Ref<SchematicDoorTemplate> west = door->templates.back();
    (void)Lay(west->desiredPiece->Name(), west->Position(), west->Object().Euler().y);
    (void)Lay(door->templates.front()->desiredPiece->Name(), Cell(8, 5), 30);
    Stand(Cell(8, 4));
    const Vec3 spot = Cell(3, 5);
    const Ref<Lamp> lamp =
        Instantiate(Resources().Template("Lamp"), {spot, GetParam() ? AngleAxis(90, kRight) : Quat()})->Get<Lamp>();
    Settle();
    ASSERT_EQ(lamp->on, !GetParam());

    CampaignPlayer team(*this);
    ASSERT_TRUE(team.OpenTheDoors({.lampByTheDoors = true}));
    EXPECT_TRUE(door->opened);
    ASSERT_TRUE(lamp);
    EXPECT_TRUE(lamp->on);
    EXPECT_LT(Distance(WithY(lamp->Position(), 0), WithY(spot, 0)), 1.5f);
}

INSTANTIATE_TEST_SUITE_P(Hauling, LampByTheOutlines, testing::Bool(), [](const testing::TestParamInfo<bool>& row) {
    return row.param ? "KnockedOver" : "Standing";
});

// Before the last piece goes in, which opens the door and hands in its skeleton, the team brushes the moss off that
// piece, which would weigh it down, and the dirt off a laid one that digging beside it has dirtied again, which the
// door would take as it is.
TEST_F(HemmedIn, BeforeTheLastPieceGoesInTheTeamBrushesItsMossAndTheDirtOfTheLaidOnes) {
    LayAllBut("TailDrake");
    const auto laid = std::ranges::find_if(door->templates, &SchematicDoorTemplate::IsTemplateComplete);
    ASSERT_NE(laid, door->templates.end());
    const Ref<FossilPiece> dirtied = (*laid)->GetClosestFossil();
    ASSERT_FALSE(dirtied->myProperties.IsDirty()) << "Its outline wipes a laid piece";
    // The door takes them away.
    const std::string name = dirtied->Name();
    dirtied->GetDirty();
    piece->ApplyMoss();
    RunSeconds(9);
    ASSERT_TRUE(piece->mossy);
    std::optional<bool> takenClean;
    SkeletonUtility::OnSkeletonSubmit.Subscribe(this, [&](SkeletonData& data) { takenClean = data.IsClean(); });

    CampaignPlayer team(*this);
    ASSERT_TRUE(team.OpenTheDoors({}));
    EXPECT_TRUE(door->opened);
    EXPECT_EQ(takenClean, true);
    EXPECT_THAT(team.BrushedIn(Scenes().Active()->Name()),
                testing::UnorderedElementsAre("TailDrake (moss)", name + " (laid)"));
}

}  // namespace
}  // namespace Tarnwick
