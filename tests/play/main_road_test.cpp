// A new player's first half hour, with the real scenes and nothing but the stick and the buttons.

#include "game/fossils/complete_skeleton.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/grid/level_grid.h"
#include "game/items/treasure_pickup.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/campaign_player.h"
#include "support/radio.h"
#include "support/traveller.h"

namespace Tarnwick {
namespace {

// The traveller and the explorer move the same digger, so they share where he stands and what he
// holds. The explorer refers into the team, which therefore has to be declared before it.
class MainRoad : public GameTest {
protected:
    // A failed ASSERT leaves only this helper and not the test that called it, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE.
    void RideTo(std::string_view level) { ASSERT_TRUE(traveller.Ride({&explorer}, level)) << "Riding to " << level; }

    Ref<FossilPiece> Unearth(std::string_view name) { return team.Unearth(name, workplace); }

    // Needs the workplace set first, since both the search for the pieces and the clearing are
    // measured from it. The pieces are laid out on either side of the clearing, brushed clean and
    // only then joined.
    void BuildAndHandInATadpole() {
        const Ref<FossilPiece> skull = Unearth("Skull");
        const Ref<FossilPiece> tail = Unearth("Tail");
        const std::optional<Vec3> clearing = Explorer::ClearingNear(workplace, {2, 1});
        ASSERT_TRUE(skull && tail && clearing);
        ASSERT_TRUE(explorer.Haul(skull, *clearing + kRight, 0));
        ASSERT_TRUE(explorer.Haul(tail, *clearing - kRight, 0));
        ASSERT_TRUE(explorer.BrushClean(skull) && explorer.BrushClean(tail));
        ASSERT_TRUE(Hauler(*this).Attach(tail->connectors[0], skull->connectors[0]));
        ASSERT_TRUE(FindFirst<CompleteSkeleton>());

        // Holding the button beside the joined skeleton hands it in, and both pieces going away is
        // the sign that it was taken.
        ASSERT_TRUE(explorer.Approach(tail->Position()));
        Hold("Special", 2);
        ASSERT_TRUE(RunUntil([&] { return !skull && !tail; }));
        RunSeconds(2);
        // The list is taken once, and a walk to one pile may also gather the next, so each pile is
        // tested before its position is read.
        for (const Ref<TreasurePickup>& pile : FindAll<TreasurePickup>()) {
            if (pile && Distance(pile->Position(), *clearing) < 4) (void)WalkTo(pile->Position(), 0, 0.3f);
        }
        RunSeconds(2);
    }

    Traveller traveller{*this};
    CampaignPlayer team{*this};
    Explorer& explorer = team.Lead();
    Vec3 workplace;  ///< An open spot of the first level's hall.
};

TEST_F(MainRoad, LeadsFromTheTitleThroughTheFirstDoorAndKeepsEverythingOverARestart) {
    ASSERT_NO_FATAL_FAILURE(traveller.StartFromTheTitle());
    ASSERT_TRUE(traveller.CanPlayIn("Lab"));
    ASSERT_TRUE(TalkToTheCollector(*this));
    RunSeconds(1);
    ASSERT_NO_FATAL_FAILURE(RideTo("01DigSite"));

    workplace = FindFirst<SchematicDoor>()->Position() - kForward * 5.0f;
    const size_t dirtAtFirst = LevelGrid::Instance()->breakableTiles.size();
    ASSERT_NO_FATAL_FAILURE(BuildAndHandInATadpole());
    EXPECT_GT(LiveSave().cash, 0);
    EXPECT_EQ(LiveSave().questProgress, 1);
    ASSERT_TRUE(team.OpenTheDoors({}));
    EXPECT_EQ(LiveSave().levelProgress, 2);

    const Ref<FossilPiece> souvenir = team.LoadCargo();
    ASSERT_TRUE(souvenir);
    const std::vector<std::string> cargo{souvenir->Name()};
    const size_t dirtLeft = LevelGrid::Instance()->breakableTiles.size();
    // One less for the souvenir, which leaves with the cargo: of 10 pieces 9 stay behind, and the
    // last check wants 10 again.
    const size_t piecesLeft = FindAll<FossilPiece>().size() - 1;
    EXPECT_LT(dirtLeft, dirtAtFirst);
    ASSERT_NO_FATAL_FAILURE(RideTo("02DigSite"));
    EXPECT_EQ(Traveller::Cargo(), cargo);
    const int cash = LiveSave().cash;
    ASSERT_NO_FATAL_FAILURE(traveller.QuitFromThePauseMenu());

    // Only names, counts and the cash are carried over this line for comparing, as objects of the
    // old world can't be.
    NewWorld(2);
    ASSERT_NO_FATAL_FAILURE(traveller.StartFromTheTitle());
    ASSERT_TRUE(traveller.CanPlayIn("02DigSite"));
    EXPECT_EQ(LiveSave().cash, cash);
    EXPECT_EQ(Traveller::Cargo(), cargo);

    ASSERT_TRUE(traveller.Ride({&explorer}, "01DigSite", 1));
    EXPECT_TRUE(FindFirst<SchematicDoor>()->opened);
    EXPECT_EQ(LevelGrid::Instance()->breakableTiles.size(), dirtLeft);
    EXPECT_EQ(FindAll<FossilPiece>().size(), piecesLeft + 1) << "with the cargo, which has come back";
}

}  // namespace
}  // namespace Tarnwick
