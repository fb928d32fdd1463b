// One digger alone and penniless in the first levels of the mushroom caves: from the elevator to the open door and
// on, with the stick and the buttons alone.

#include "engine/scene/clock.h"
#include "engine/widgets/selection.h"
#include "game/fossils/schematic_door.h"
#include "game/items/elevator.h"
#include "game/items/powerup_dispenser.h"
#include "game/players/player_behaviour.h"
#include "game/progression/cheevo_manager.h"
#include "game/progression/hidden_person.h"
#include "support/bridge_layer.h"
#include "support/campaign_player.h"
#include "support/speech.h"
#include "support/traveller.h"

namespace Tarnwick {
namespace {

class MushroomRoad : public GameTest {
protected:
    /// The one hint that the chasm needs: a bridge is laid north from its south bank, where the way to the door
    /// crosses, and the keeper who waits where it lands is heard out.
    void BridgeTheChasmAndRescueTheKeeper() {
        ASSERT_TRUE(BridgeLayer(*this, explorer).LayFrom({20, 23})) << explorer.LastTrouble();
        const Ref<HiddenPerson> keeper = FindFirst<HiddenPerson>();
        ASSERT_TRUE(keeper);
        // He speaks as soon as he is touched, which stops the digger short.
        (void)explorer.Approach(keeper->Position());
        ASSERT_TRUE(HearOut(*this));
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
            ASSERT_NO_FATAL_FAILURE(BridgeTheChasmAndRescueTheKeeper());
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
