/*
 * Knocks players out by pits, crushes and damage and checks that each knock-out is charged once
 * and leaves them able to play on. PlayWithCash sets up the lane and notes each death and its
 * cost. A test then causes one mishap, and PesterUntilBack piles further ones on top until the
 * player is up again. The noted lists are compared as a whole, so an extra death or charge fails
 * the test.
 */
#include "digger_test.h"
#include "game/camera/follow_camera.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;

class KnockOutTest : public DiggerTest {
protected:
    void PlayWithCash(const std::string& lane, int players) {
        PlayLane(lane, players);
        // With 500 in hand the full cost of 50 can be paid; a player with less would be charged
        // only what there is.
        LiveSave().cash = 500;
        Player()->OnPlayerDeath.Subscribe(this, [this](Vec3, int, const std::string& why) { deaths.push_back(why); });
        PlayerManager::Instance()->OnPlayerLostMoney.Subscribe(this, [this](int cost) { costs.push_back(cost); });
    }

    /// Everything that can befall a player, in every frame until this one is back.
    void PesterUntilBack() {
        // The condition doubles as the action: in each frame that finds the player down, it deals
        // out all four mishaps and asks to be called again.
        ASSERT_TRUE(RunUntil([] {
            if (!Player()->IsDown()) return true;
            Player()->OnCrush();
            Player()->OnDamage(1, {});
            Player()->OnBreak();
            Player()->OnFall();
            return false;
        }));
        // Gives a late second death or charge time to show up before the lists are compared.
        RunSeconds(0.6f);
    }

    std::vector<std::string> deaths;
    std::vector<int> costs;
};

// Each test runs for one player and for two, since somebody with a team-mate comes back beside
// them and somebody alone cannot.
class KnockOutOfATeamTest : public KnockOutTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Players, KnockOutOfATeamTest, testing::Values(1, 2));

TEST_P(KnockOutOfATeamTest, WalkingIntoAPitCostsOnceAndEndsOnFirmGround) {
    PlayWithCash("....o..", GetParam());
    SetStick(kEast);
    ASSERT_TRUE(RunUntil([] { return Player()->falling; }, 3));
    // The stick is let go during the fall, or the digger would walk on by themselves once back on
    // their feet.
    SetStick({});
    PesterUntilBack();
    EXPECT_THAT(deaths, ElementsAre("OnFall"));
    EXPECT_THAT(costs, ElementsAre(50));
    EXPECT_EQ(LiveSave().scoreTotalDeath, 1);
    EXPECT_NEAR(Player()->Position().y, 0, 0.05f);
    EXPECT_TRUE(Player()->allowInput);
}

TEST_P(KnockOutOfATeamTest, ACrushCostsOnceHoweverManyFollow) {
    PlayWithCash(".....", GetParam());
    // A true result means that the crush took effect; the later ones come while the player is
    // already down.
    ASSERT_TRUE(Player()->OnCrush());
    PesterUntilBack();
    EXPECT_THAT(deaths, ElementsAre("OnCrush"));
    EXPECT_THAT(costs, ElementsAre(50));
    EXPECT_TRUE(CanWalk());
}

TEST_F(KnockOutTest, NoDamageACrawlerAndInvincibilityKnockNobodyOut) {
    PlayWithCash("...", 1);
    EXPECT_FALSE(Player()->OnDamage(0, {}));
    // The amount of 1 would knock the player out, as the last line shows, so here it is the source
    // of the damage that prevents it.
    EXPECT_FALSE(Player()->OnDamage(1, SceneObject::Create("Crawler Monster(Clone)")));
    Player()->invincible = true;
    EXPECT_FALSE(Player()->OnDamage(1, {}));
    Player()->invincible = false;
    EXPECT_TRUE(Player()->OnDamage(1, {}));
}

TEST_F(KnockOutTest, AChangeOfLevelInTheDeathDelayOrARollLeavesThePlayerInPlay) {
    PlayWithCash(".......", 1);
    const std::function<void()> mishaps[] = {
        [] { Player()->OnCrush(); },
        [] { Player()->OnFall(); },
        [] { Player()->DoDodge(); },
    };
    // The level changes before another frame has run, so whatever the mishap had still to finish
    // is cut off in the middle.
    for (const auto& mishap : mishaps) {
        mishap();
        PlayerManager::Instance()->SetPlayersActive(false);
        ChangeLevel();
        // Back to the start of the lane, so that the progress measured below is that of this
        // round's roll alone.
        Player()->Object().SetPose(Along(0), AngleAxis(90, kUp));
        EXPECT_TRUE(Contains(FollowCamera::Instance()->targets, Player()));
        EXPECT_TRUE(Player()->myRigidbody->useGravity);
        // A roll ends only for a player whom nothing else has frozen.
        Tap("Dodge");
        RunSeconds(1.1f);
        EXPECT_GT(Progress(), 2);
        EXPECT_TRUE(CanWalk());
    }
}

}  // namespace
}  // namespace Tarnwick
