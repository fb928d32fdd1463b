/*
 * Follows supports through their life: they are carried, set up with a blow, keep a block of 3 by
 * 3 cells from falling, and break. The tests play a small map, act as the player would, set off a
 * cave-in and compare the tiles left with the cells the support should have saved. Others check
 * where a support may stand, and that it outlasts a restart and a ride on the elevator.
 */
#include "game/items/support.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/core/loader.h"
#include "game/grid/cave_in_manager.h"
#include "game/players/player_manager.h"
#include "roof_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Adds a legend that puts supports on a map, and shortcuts for finding, carrying and testing them.
// The legend is plain level text, so a test can append its caveIns to it.
class SupportTest : public RoofTest {
protected:
    /// S lies, D stands, and T is a trap.
    static inline const std::string kLegend = R"(legend {
        S { saved: Support_Level1 }  D { saved: Support_Level1  data: deployed }  T { saved: TrapSupport  data: deployed }
        E { tile: Pit  scene: Elevator } })";

    static Ref<Support> First() { return FindFirst<Support>(); }
    static bool IsProtected(int column, int row) {
        // Reads protection from the manager's refusal to have another support on that one cell.
        // The manager counts in grid coordinates, hence the origin.
        return !CaveInManager::Instance()->CanPlaceSupportAt({Vec2(kOrigin.x + column, kOrigin.z + row)});
    }
    /// Lifts the support that lies east of the player, and puts it down east of that place.
    void CarryTo(Vec3 place) {
        // The player has to face the support for the grab to take it. Grab stays pressed for the
        // whole walk, since letting go puts the load down; place is where the player stops, not
        // where the support ends up.
        Face(kEast);
        Press("Grab");
        RunSeconds(0.3f);
        ASSERT_TRUE(Player()->carryObject);
        ASSERT_TRUE(WalkTo(place));
        Face(kEast);
        Release("Grab");
        RunSeconds(0.7f);
    }
};

TEST_F(SupportTest, CarriedAndSetUpItSavesItsCellsUntilItIsBroken) {
    Play({"........", "........", "1S......", "........", "........"}, kLegend + "caveIns: [[23 20 27 24]]");
    ASSERT_TRUE(WalkTo(Cell(0.2f, 2)));
    CarryTo(Cell(4, 2));
    // The blow sets the lying support up and centres it on its cell, (5, 2), one east of the
    // player.
    Strike(kEast);
    ASSERT_TRUE(First()->deployed);
    EXPECT_THAT(First()->Position(), IsNear(Cell(5, 2), 0.001f));

    Zone()->ForceCaveIn();
    RunUntilTheDustSettles();
    // The zone covers columns 3 to 7 of every row. The support at (5, 2) keeps columns 4 to 6 of
    // rows 1 to 3 free, so sand falls only on the ring around them, and the player at (4, 2) is
    // spared too.
    EXPECT_THAT(Tiles(8, 5), ElementsAre("...sssss", "...s...s", "...s...s", "...s...s", "...sssss"));
    EXPECT_TRUE(Player()->allowInput);
    ASSERT_TRUE(RunUntil([] { return !Zone()->isCavingInRightNow; }));

    // Protection is checked before each blow, so it has to last until the third one breaks the
    // support. Then the nine cells that were saved come down as well.
    for (int blow = 0; blow < 3; ++blow) {
        EXPECT_TRUE(IsProtected(4, 1));
        Strike(kEast);
    }
    RunUntilTheDustSettles();
    EXPECT_THAT(Tiles(8, 5), testing::Each("...sssss"));
}

TEST_F(SupportTest, OneThatWasNeverNeededBreaksQuietlyAndProtectsNothingAfterwards) {
    Play({"1.D."}, kLegend + "caveIns: [[21 20 23 20]]");
    First()->OnBreak();
    // Once broken it cannot be set up again: the call leaves the cells unprotected, and the
    // support is gone within 4.5 s without any sand falling.
    First()->Deploy(true);
    EXPECT_FALSE(IsProtected(2, 0));
    RunSeconds(4.5f);
    EXPECT_FALSE(First());
    EXPECT_THAT(Tiles(4, 1), ElementsAre("...."));
}

TEST_F(SupportTest, ItIsRefusedWithoutFloorOrRoomButTheAttemptCounts) {
    Play({"1.......", "o.s.D..."}, kLegend);
    // Removes the tile at column 7, row 1, for the case without a tile.
    LevelGrid::Instance()->DestroyTileAt(27, 21);
    int uses = 0;
    PlayerManager::Instance()->OnUseItem.Subscribe(this, [&](ItemType) { ++uses; });
    const struct {
        const char* where;
        Vec3 place;
        bool stands;
    } cases[] = {
        {"over a pit", Cell(0, 0), false},          {"in the sand", Cell(2, 0), false},
        {"where no tile is", Cell(7, 1), false},    {"sharing cells with another", Cell(6, 0), false},
        {"just clear of it", Cell(6.51f, 0), true},
    };
    for (const auto& each : cases) {
        const auto support = Instantiate(Resources().Template("Support_Level1"), {each.place})->Get<Support>();
        // OnUse returns true even when the support is refused, and the use is counted all the
        // same, so five attempts give five uses.
        EXPECT_TRUE(support->OnUse(Player()));
        EXPECT_EQ(support->deployed, each.stands) << each.where;
        // Switched off so that this one does not take part in the next case.
        support->Object().SetActive(false);
    }
    EXPECT_EQ(uses, std::ssize(cases));
}

TEST_F(SupportTest, SetUpDuringACaveInItStopsWhatIsFallingEvenIfTheZoneStartsAgain) {
    Play({"1.S........", "###........"}, kLegend + "caveIns: [[23 20 30 21]]");
    ASSERT_TRUE(WalkTo(Cell(1.1f, 1)));
    CaveInManager::Instance()->StartCaveIn(Zone()->GetCaveIn({30, 20}));
    ASSERT_TRUE(RunUntil(IsFalling));
    Tap("Action");
    ASSERT_TRUE(RunUntil([] { return IsProtected(3, 1); }));
    EXPECT_FALSE(Zone()->isCavingInRightNow);
    Zone()->GetCaveIn({23, 20});
    RunSeconds(4);
    // Column 3 stays bare because the support at column 2 reaches that far. From column 4 at least
    // three cells are sand, and at least one at the eastern end never fell.
    for (const std::string& row : Tiles(11, 2)) EXPECT_THAT(row, testing::MatchesRegex(R"(...\.sss+\.+)"));
}

TEST_F(SupportTest, ATrapBringsItsOwnCellsDownOnce) {
    Play({".....", "1..T.", "....."}, kLegend);
    ASSERT_TRUE(WalkTo(Cell(2.3f, 1)));
    ASSERT_THAT(CaveInManager::Instance()->FindCaveInZone(First()), SizeIs(1));
    // The map names no cave-in, so the one zone found is the trap's own. It is kept here because
    // the trap itself is about to break.
    const Ref<CaveInZone> zone = CaveInManager::Instance()->FindCaveInZone(First()).front();
    for (int blow = 0; blow < 3; ++blow) Strike(kEast);
    // The trap brings down columns 2 to 4, where the player stands while striking, so the player
    // has to leave first.
    ASSERT_TRUE(WalkTo(Cell(0, 1)));
    RunUntilTheDustSettles();
    EXPECT_THAT(Tiles(5, 3), testing::Each("..sss"));
    ASSERT_TRUE(RunUntil([&] { return !zone->isCavingInRightNow; }));
    EXPECT_THAT(zone->zone, SizeIs(9));
}

TEST_F(SupportTest, ItStandsAfterARestartAndRemembersHavingBeenNeeded) {
    Play({"1.S..."}, kLegend);
    ASSERT_TRUE(WalkTo(Cell(1.2f, 0)));
    Strike(kEast);
    // Column 3 is one of the cells held by the support at column 2, so the warning marks it as
    // needed; this is the Blocked in the saved text.
    CaveInManager::Instance()->ShowCaveInWarning({23, 20});
    Relaunch();
    EnterLevel(kTestLevel);
    // Exactly one, so the saved support replaces the one the map would lay.
    ASSERT_THAT(FindAll<Support>(), SizeIs(1));
    EXPECT_EQ(First()->GetExtraData(), "deployedBlocked");
    EXPECT_THAT(First()->Position(), IsNear(Cell(2, 0), 0.001f));
    EXPECT_TRUE(IsProtected(3, 0));
    EXPECT_FALSE(First()->Get<Rigidbody>());
    EXPECT_TRUE(First()->Object().Find("Look/Frame")->IsActive());
}

TEST_F(SupportTest, ItRidesTheElevatorLyingAndIsSetUpBelow) {
    // An empty scene is enough here, because the test chooses the direction and loads the next
    // level itself.
    DefineScene("Map", "/Nothing {}");
    DefineLevel("LowerDigSite", R"(world: DigSite  version: 1.0000.00.01  origin: [20 20]
        map: ["ooo" "oEo" "ooo" "..." "..." "..."])" +
                                    kLegend);
    Play({"ooo..", "oEo..", "ooo..", ".....", "..S..", "....D"}, kLegend);
    ASSERT_TRUE(WalkTo(Cell(1, 2)) && WalkTo(Cell(1.2f, 1)));
    Face(kEast);
    Press("Grab");
    ASSERT_TRUE(WalkTo(Cell(1, 3.6f)));
    Face(kNorth);
    Release("Grab");
    RunSeconds(0.7f);
    // The same blow that sets a support up on firm floor must have no effect on the elevator's
    // platform.
    Strike(kNorth);
    EXPECT_FALSE(First()->deployed) << "on the platform";
    Face(-kNorth);
    Hold("Special", 1.2f);
    ASSERT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "Map" && !Loader::Instance()->loading; }));

    Loader::Instance()->elevatorDir = Loader::ElevatorDirection::down;
    Loader::Instance()->LoadLevelWithoutSaving("LowerDigSite");
    // A Rigidbody marks a support that is lying, as one that stands has none. The lower map holds
    // no support, so the one found has come along.
    ASSERT_TRUE(RunUntil([] { return First() && First()->Get<Rigidbody>() && Player()->allowInput; }));
    ASSERT_THAT(FindAll<Support>(), SizeIs(1));
    RunSeconds(0.5f);
    Face(kNorth);
    Press("Grab");
    RunSeconds(0.3f);
    ASSERT_TRUE(WalkTo(Cell(1, 1.7f)));
    Release("Grab");
    RunSeconds(0.7f);
    Strike(-kNorth);
    EXPECT_TRUE(IsProtected(1, 1));
}

}  // namespace
}  // namespace Tarnwick
