/*
 * Checks who is in the party: joining, leaving, coming back after a knock-out, and the money and
 * profiles that are kept for them. Presses are addressed to a seat, whereas Player(index) goes by
 * the order in activePlayers, and the two part ways as soon as somebody leaves or joins out of
 * turn. The manager hands out character slots and leads the respawns, so most tests call it
 * directly. Those about the save start the game themselves, as the order of writing and launching
 * matters there.
 */
#include "game/camera/follow_camera.h"
#include "game/items/treasure_pickup.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::StartsWith;

class PartyTest : public GameTest {
public:
    // The second spawn point is in the far corner, so a joiner who appears there and not beside
    // the first player is easily told apart.
    void PlayInHall(int players) {
        Play({"2........", ".........", "....1....", ".........", "........."}, "", players);
    }
    static PlayerManager& Manager() { return *PlayerManager::Instance(); }
};

TEST_F(PartyTest, FourJoinBesideTheFirstWithTheCharactersOfTheirSlots) {
    PlayInHall(1);
    // Seat 3 presses first and so becomes Player(1) with the second character. Seat 1 presses
    // twice, and the second press must not bring in a fifth player.
    for (const int seat : {3, 1, 2, 1}) Tap("Action", seat);

    ASSERT_THAT(Manager().activePlayers, SizeIs(4));
    EXPECT_EQ(Player(1)->Name(), "Ravo playerID: 3 controlID: 1");
    EXPECT_THAT(Player(3)->Name(), StartsWith("Vivu"));
    EXPECT_TRUE(LiveSave().playedAsDira);
    for (const int joiner : {1, 2, 3}) {
        EXPECT_NEAR(Distance(Player(joiner)->Position(), Player()->Position()), 1, 0.1);
        // The remainder pairs 1 with 2, 2 with 3 and 3 with 1, so each pair of newcomers is
        // checked for standing apart.
        EXPECT_GT(Distance(Player(joiner)->Position(), Player(joiner % 3 + 1)->Position()), 1);
    }
}

TEST_F(PartyTest, NobodyJoinsAFrozenOrPausedGame) {
    PlayInHall(1);
    Manager().SetPlayerControlsActive(false, &Manager().Object());
    Tap("Action", 1);
    Manager().SetPlayerControlsActive(true, &Manager().Object());
    // The freeze has been lifted by now, so this press is refused because of the pause alone. The
    // one check at the end covers both.
    Time().SetScale(0);
    Tap("Action", 1);
    EXPECT_THAT(Manager().activePlayers, SizeIs(1));
}

TEST_F(PartyTest, WhoLeavesHandsOverTheLeadAndComesBackInTheirOldSlot) {
    PlayInHall(2);
    Manager().RemovePlayer(0);
    RunFrames(2);
    EXPECT_EQ(Manager().GetMainPlayerID(), 1);

    // Seat 0 gets character 0 back but is now second in the list, and the lead stays with the
    // player who took it over.
    Tap("Action", 0);
    EXPECT_EQ(Player(1)->characterID, 0);
    EXPECT_EQ(Manager().GetMainPlayerID(), 1);
}

TEST_F(PartyTest, NewcomersTakeASlotThatNobodyInPlayHoldsOrMayComeBackTo) {
    PlayInHall(2);
    Manager().RemovePlayer(0);
    // Slot 0 is free at this point but kept for seat 0, so the player from seat 2 has to take slot
    // 2.
    Tap("Action", 2);
    Tap("Action", 0);

    std::vector<int> slots;
    for (const Ref<PlayerBehaviour>& player : Manager().activePlayers) slots.push_back(player->characterID);
    EXPECT_THAT(slots, ElementsAre(1, 2, 0));
    EXPECT_THAT(Player(1)->Name(), StartsWith("Voriv"));
}

TEST_F(PartyTest, AChosenSlotHoldsOverTheOrderOfJoining) {
    Launch();
    // The manager exists only once the game is launched, and the slot has to be chosen before the
    // player is made.
    Manager().SetProfileSlot(0, 2);
    PlayInHall(1);
    EXPECT_THAT(Player()->Name(), StartsWith("Voriv"));
}

TEST_F(PartyTest, ADeathCostsNoMoreThanThereIsAndDropsIt) {
    PlayInHall(1);
    // A knock-out costs up to 50: 80 becomes 30, 31 becomes 0, and a debt of 20 neither grows nor
    // shrinks.
    for (const auto& [before, after] : {std::pair{-20, -20}, {80, 30}, {31, 0}}) {
        LiveSave().cash = before;
        ASSERT_TRUE(Player()->OnCrush());
        RunSeconds(0.2f);
        EXPECT_EQ(LiveSave().cash, after);
        int dropped = 0;
        for (const Ref<TreasurePickup>& pile : FindAll<TreasurePickup>()) {
            dropped += pile->monetaryValue;
            // Clearing the pile keeps it out of the next round's sum and stops the digger from
            // picking the money up again.
            pile->OnBreak();
        }
        EXPECT_EQ(dropped, before - after);

        // The next round needs a player who is back, since a crush does not count while they are
        // down.
        ASSERT_TRUE(RunUntil([] { return !Player()->respawning; }));
        EXPECT_TRUE(Player()->allowInput && Player()->playerAnimaton->Object().IsActive());
    }
}

TEST_F(PartyTest, TheKnockedOutComeBackBesideATeamMate) {
    PlayInHall(2);
    Player(1)->OnCrush();
    ASSERT_TRUE(RunUntil([] { return !Player(1)->respawning; }));
    EXPECT_NEAR(Distance(Player(1)->Position(), Player()->Position()), 1, 0.1);
}

TEST_F(PartyTest, LeavingDuringARespawnLeavesNobodyFrozen) {
    PlayInHall(2);
    Manager().MenuRespawnPlayer(Player(1));
    // The respawn is still under way after 0.7 seconds and holds the other player still too, which
    // makes the leaving dangerous.
    RunSeconds(0.7f);
    EXPECT_FALSE(Player()->allowInput);
    Manager().RemovePlayer(1);
    RunSeconds(0.5f);
    EXPECT_TRUE(Player()->allowInput && Manager().PlayerCanJoin());
}

TEST_F(PartyTest, OneLostOffTheScreenOfTheFirstLevelComesBackBesideTheTeamAndNotAtTheCamp) {
    EnterLevel("01DigSite", 2);
    // Well away from the camp, so that coming back beside the team and coming back at the spawn
    // point give different places.
    Player()->Object().SetPosition({29, 0, 22});
    FollowCamera::Instance()->RemoveTarget(Player(1));
    RunSeconds(2);
    Manager().RespawnNearby(Player(1));
    RunSeconds(1);
    EXPECT_LT(Distance(Player(1)->Position(), Player()->Position()), 2);
    EXPECT_GT(Distance(Player(1)->Position(), Manager().GetSpawnPoint(Player(1)->playerID)), 5);
}

TEST_F(PartyTest, CashStopsAtItsLimitAndSurvivesARestart) {
    Launch();
    // One below the limit, so that adding 25 would overflow an int. The cash stops at INT_MAX,
    // while the total earned still counts the full 25.
    LiveSave().cash = INT_MAX - 1;
    Manager().GotMoney(25);
    Relaunch();
    EXPECT_EQ(LiveSave().cash, INT_MAX);
    EXPECT_EQ(LiveSave().scoreTotalMoneyEarned, 25);
}

TEST_F(PartyTest, AnUnknownCharacterInTheSaveBecomesVeza) {
    // Written before the launch, so that the game finds it when it loads its save.
    DataFolder().Write("globalSave", R"({"playerProfiles":[{"character":9,"skinIndex":77}]})");
    Launch();
    // Drops the warnings of the launch itself, so that the list below holds only what adding the
    // player brings up.
    TakeWarnings();
    Manager().AddPlayer(0);
    EXPECT_THAT(Player()->Name(), StartsWith("Veza"));
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Veza as a fallback")));
}

}  // namespace
}  // namespace Tarnwick
