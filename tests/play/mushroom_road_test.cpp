// One digger alone and penniless in the first levels of the mushroom caves: from the elevator to the open door and
// on, with the stick and the buttons alone.

#include "engine/scene/clock.h"
#include "engine/widgets/selection.h"
#include "game/fossils/schematic_door.h"
#include "game/grid/level_grid.h"
#include "game/items/elevator.h"
#include "game/items/powerup_dispenser.h"
#include "game/items/special_bridge.h"
#include "game/players/player_behaviour.h"
#include "game/progression/cheevo_manager.h"
#include "game/progression/conversation_player.h"
#include "game/progression/hidden_person.h"
#include "support/campaign_player.h"
#include "support/traveller.h"

namespace Tarnwick {
namespace {

class MushroomRoad : public GameTest {
protected:
    /// The one hint that the chasm needs: the bridge that lies on its south bank is carried to the edge and let go.
    void LayTheBridgeNorth() {
        const std::vector<Ref<SpecialBridge>> bridges = FindAll<SpecialBridge>();
        const auto onTheBank = std::ranges::find_if(bridges, [](const Ref<SpecialBridge>& bridge) {
            return bridge->Position().z > Loader::Instance()->GetElevatorPosition().z + 5;
        });
        ASSERT_NE(onTheBank, bridges.end());
        const Ref<SpecialBridge> bridge = *onTheBank;
        const Vec3 start = WithY(bridge->Position(), 0);
        Vec3 bank = Explorer::MiddleOf(Explorer::CellOf(start));
        while (LevelGrid::Instance()->GetTileNameAt(RoundToInt(bank.x), RoundToInt(bank.z) + 1) != TileName::Pit)
            bank += kForward;
        ASSERT_TRUE(explorer.Approach(start));
        Press("Grab");
        RunSeconds(0.3f);
        ASSERT_TRUE(WalkTo(bank + kForward * 0.1f));
        Release("Grab");
        RunSeconds(2);
        EXPECT_EQ(LevelGrid::Instance()->GetTileNameAt(RoundToInt(bank.x), RoundToInt(bank.z) + 1), TileName::Bridge);
    }

    /// Walks up to the keeper who waits on the far bank, and hears him out.
    void RescueTheKeeper() {
        const Ref<HiddenPerson> keeper = FindFirst<HiddenPerson>();
        ASSERT_TRUE(keeper);
        // He speaks as soon as he is touched, which stops the digger short.
        (void)explorer.Approach(keeper->Position());
        const Ref<ConversationPlayer> talk = ConversationPlayer::Instance();
        ASSERT_TRUE(RunUntil([&] { return talk->isPlaying; }, 3));
        const auto heardOut = [&] {
            Tap("Action");
            return !talk->isPlaying;
        };
        ASSERT_TRUE(RunUntil(heardOut, 30));
        EXPECT_TRUE(RunUntil([] { return Player()->allowInput; }));
        EXPECT_TRUE(CheevoManager::Instance()->Achieved("SHOP_BRIDGE"));
    }

    /// Steps into every pond of the level, one after the other.
    void WadeIntoThePonds() {
        for (const Ref<PowerupDispenser>& pond : FindAll<PowerupDispenser>()) {
            ASSERT_TRUE(explorer.GoTo(pond->Position()));
            RunSeconds(0.5f);
        }
        EXPECT_TRUE(CheevoManager::Instance()->Achieved("POWERUPS"));
    }

    CampaignPlayer team{*this};
    Explorer& explorer = team.Lead();
};

TEST_F(MushroomRoad, ADiggerAloneAndPennilessOpensEachDoorAndRidesOn) {
    EnterLevel("11Mushroom");
    LiveSave().cash = 0;  // Nothing here needs buying.
    for (const std::string next : {"12Mushroom", "13Mushroom", ""}) {
        const std::string level = Scenes().Active()->Name();
        SCOPED_TRACE(level);
        const float start = Time().Now();

        if (level == "12Mushroom") {
            ASSERT_NO_FATAL_FAILURE(LayTheBridgeNorth());
            ASSERT_NO_FATAL_FAILURE(RescueTheKeeper());
        }
        if (level == "13Mushroom") {
            ASSERT_NO_FATAL_FAILURE(WadeIntoThePonds());
        }
        ASSERT_TRUE(team.OpenTheDoors({}));
        // The garden's spare has grown its moss back while the door was filled.
        if (level == "11Mushroom") {
            EXPECT_TRUE(CheevoManager::Instance()->Achieved("FOSSIL_MOSS"));
        }
        ASSERT_TRUE(explorer.GoTo(Loader::Instance()->GetElevatorPosition() + Vec3(-0.8f, 0, -0.3f)));
        Hold("Special", 1.5f);
        // The map moves on to the level that was just unlocked, if any.
        ASSERT_TRUE(RunUntil([] { return Traveller::HasSelected("Depth"); }, 20));
        RecordProperty(level + "Minutes", std::to_string((Time().Now() - start) / 60));
        if (next.empty()) break;
        Tap("Submit");
        const auto arrived = [&] {
            return Scenes().Active()->Name() == next && !Loader::Instance()->loading && Player()->allowInput;
        };
        ASSERT_TRUE(RunUntil(arrived, 20));
        RunSeconds(1.5f);
    }
}

}  // namespace
}  // namespace Tarnwick
