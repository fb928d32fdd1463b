// One digger alone opens each door of the lava caves with nothing but the stick and the buttons.

#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
#include "game/items/dynamic_explosion.h"
#include "game/items/treasure_pickup.h"
#include "game/players/player_behaviour.h"
#include "game/progression/cheevo_manager.h"
#include "support/campaign_player.h"

namespace Tarnwick {
namespace {

class LavaCaves : public GameTest {
protected:
    /// Digs, brushes and lays every piece that the door wants, within a quarter of an hour.
    void OpenTheDoor() {
        const float start = Time().Now();
        ASSERT_TRUE(team.OpenTheDoors({}));
        EXPECT_LT(Time().Now() - start, 15 * 60);
    }

    CampaignPlayer team{*this};
    Explorer& explorer = team.Lead();
};

TEST_F(LavaCaves, TheShoresAreDugAcrossTheBridge) {
    Launch();
    EnterLevel("20Lava");
    // Stepping out of the elevator, the collector talks first.
    Object("Greeting")->SetActive(false);
    OpenTheDoor();
}

TEST_F(LavaCaves, TheCrossingIsDugBetweenTheLavamanders) {
    Launch();
    EnterLevel("21Lava");
    OpenTheDoor();
}

TEST_F(LavaCaves, TheChainOfBarrelsOpensTheWayToTheDoor) {
    Launch();
    EnterLevel("22Lava");
    // The three in the slot through the dyke, from the camp's side.
    std::vector<Ref<DynamicExplosion>> chain = FindAll<DynamicExplosion>();
    std::erase_if(chain,
                  [](const Ref<DynamicExplosion>& barrel) { return std::abs(barrel->Position().x - 23) > 0.5f; });
    std::ranges::sort(chain, {}, [](const Ref<DynamicExplosion>& barrel) { return barrel->Position().z; });
    ASSERT_EQ(chain.size(), 3);
    ASSERT_TRUE(explorer.GoTo(chain.front()->Position() - Vec3(0, 0, 1.2f)));
    Face({0, 1});
    Tap("Action");
    ASSERT_TRUE(explorer.GoTo(chain.front()->Position() - Vec3(0, 0, 6)));
    ASSERT_TRUE(RunUntil([&] { return !chain[0] && !chain[1] && !chain[2]; }, 15));
    OpenTheDoor();
}

TEST_F(LavaCaves, TheSolidRockGivesWayToOneDiggerAlone) {
    Launch();
    EnterLevel("24Lava");
    OpenTheDoor();
}

// Its only coins lie in the note's room, behind a wall that only a blast opens: the team blasts it with a stick from
// the hatch and picks them up, where digging the rock for coins would take it long.
TEST_F(LavaCaves, TheSolidRocksCoinsAreBlastedTo) {
    Launch();
    EnterLevel("24Lava");
    const std::vector<Ref<TreasurePickup>> piles = FindAll<TreasurePickup>();
    ASSERT_EQ(piles.size(), 1u);
    const Ref<TreasurePickup> walledUp = piles.front();
    ASSERT_TRUE(team.PickUpCoins());
    RunFrames();
    EXPECT_FALSE(walledUp) << "The coins that were picked up are not those of the note's room";
}

TEST_F(LavaCaves, ThreePondsGiveThreePowerupsAtOnce) {
    Launch();
    EnterLevel("25Lava");
    // Speed by the camp, digging behind the band of hard earth in the north-west, strength over the bridge.
    ASSERT_TRUE(explorer.GoTo({8.5f, 0, 17.5f}));
    ASSERT_TRUE(explorer.DigOut({8, 31}));
    ASSERT_TRUE(explorer.GoTo({8.5f, 0, 35.5f}));
    ASSERT_TRUE(explorer.GoTo({39.5f, 0, 21.5f}));
    EXPECT_TRUE(CheevoManager::Instance()->Achieved("POWERUPS"));
    OpenTheDoor();
}

}  // namespace
}  // namespace Tarnwick
