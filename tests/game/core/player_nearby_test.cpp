/*
 * Walks two diggers into and out of a trigger zone and checks the list of those nearby, the flag
 * that goes with it and the exit event. The second digger leaves by being removed from the game,
 * which must have the same effects as walking out.
 */
#include "game/core/player_nearby.h"

#include "engine/physics/collider.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

class PlayerNearbyTest : public GameTest {};

TEST_F(PlayerNearbyTest, EachPlayerCountsOnceAndOneWhoDropsOutLeavesAsIfWalkingOut) {
    Play({"#########", "#.......#", "#.......#", "#########"}, "", 2);
    ASSERT_TRUE(WalkTo(Cell(2, 1), 0));
    ASSERT_TRUE(WalkTo(Cell(6, 1), 1));

    const Ref<SceneObject> zone = SceneObject::Create("Zone");
    zone->SetPosition(Cell(4, 1.5f));
    zone->Add<BoxCollider>([](BoxCollider& box) {
        box.SetTrigger(true);
        box.SetSize({2, 2, 2});
    });
    const Ref<PlayerNearby> nearby = zone->Add<PlayerNearby>();
    std::vector<int> exits;
    nearby->OnPlayerExited.Subscribe(this, [&](Ref<PlayerBehaviour> player) { exits.push_back(player->playerID); });

    const Ref<PlayerBehaviour> first = Player(0);
    const Ref<PlayerBehaviour> second = Player(1);
    ASSERT_TRUE(WalkTo(Cell(4, 1), 0));
    ASSERT_TRUE(WalkTo(Cell(4, 2), 1));
    // The whole list is compared, so a digger entered twice would fail, and so would an order
    // other than that of arrival.
    EXPECT_EQ(nearby->nearbyPlayers, (std::vector{first, second}));

    ASSERT_TRUE(WalkTo(Cell(1, 1), 0));
    EXPECT_EQ(nearby->nearbyPlayers, std::vector{second});
    EXPECT_TRUE(nearby->playerIsNearby);

    // Copied now, because the removal may take the player object with it.
    const int secondID = second->playerID;
    PlayerManager::Instance()->RemovePlayer(second);
    RunFrames(2);
    EXPECT_EQ(exits, (std::vector{first->playerID, secondID}));
    EXPECT_TRUE(nearby->nearbyPlayers.empty());
    EXPECT_FALSE(nearby->playerIsNearby);
}

}  // namespace
}  // namespace Tarnwick
