/*
 * Drops sums of money with MoneyDrop and follows the piles until they are collected, lost or
 * destroyed. Cash in the live save rises when a pile's flight to a player ends, not when it is
 * picked up, so the tests run on for a while before they read it.
 */
#include "game/items/money_drop.h"
#include "game/items/treasure_pickup.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class MoneyTest : public GameTest {
public:
    void SetUp() override { Play({"2......", "1.....o"}, "", 2); }
    void Drop(int value, Vec3 where) {
        FindFirst<MoneyDrop>()->DropMoney(value, where, 0, 0.1f);
        RunFrames(3);
    }
    static std::vector<int> Piles() {
        std::vector<int> values;
        for (const Ref<TreasurePickup>& pile : FindAll<TreasurePickup>()) values.push_back(pile->monetaryValue);
        return values;
    }
};

TEST_F(MoneyTest, ASumFallsInTheFewestPilesAndIsCollectedWhole) {
    Drop(136, Cell(3, 0));
    // Largest value first: 136 - 100 = 36, less 25 is 11, less two 5s is 1.
    EXPECT_THAT(Piles(), ElementsAre(100, 25, 5, 5, 1));
    ASSERT_TRUE(WalkTo(Cell(3, 0)));
    RunSeconds(1);
    EXPECT_EQ(LiveSave().cash, 136);
    EXPECT_THAT(Piles(), IsEmpty());
}

TEST_F(MoneyTest, CoinsInFlightToAPlayerWhoLeavesAreStillCredited) {
    Drop(25, Player()->Position());
    RunFrames(3);
    PlayerManager::Instance()->RemovePlayer(0);
    EXPECT_EQ(LiveSave().cash, 0);
    RunSeconds(1);
    EXPECT_EQ(LiveSave().cash, 25);
}

TEST_F(MoneyTest, PitsAndDamageLoseMoneyButPlayersDont) {
    // Cell 6 of the bottom row is the pit, so the 5 falls and is lost, while the 25 stays on
    // floor.
    Drop(5, Cell(6, 0));
    Drop(25, Cell(4, 0));
    RunSeconds(1.5f);
    ASSERT_THAT(Piles(), ElementsAre(25));

    EXPECT_FALSE(FindFirst<TreasurePickup>()->OnDamage(1, &Player()->Object()));
    EXPECT_TRUE(FindFirst<TreasurePickup>()->OnDamage(1, {}));
    RunFrames();
    EXPECT_THAT(Piles(), IsEmpty());
    EXPECT_EQ(LiveSave().cash, 0);
}

}  // namespace
}  // namespace Tarnwick
