// The whole game from a new save, played by the stick and the buttons alone: the title, the lab, and every level of
// the campaign in its order, with a quit and a relaunch after every second level, on to the credits; and the first
// level and one of each later world again with four players.
//
// A level joins by itself once the level set lists it; a row of `kHints` helps where the players would go astray, or
// names a fault of the level that stops the run there, shown as a skip.
// TARNWICK_LEVEL=05DigSite starts the whole run at that level, from a new save, and plays it alone (the run rides on
// to the next level and stops, across a restart where the whole run would have one; at the last level it goes on to
// the credits). TARNWICK_LEVELS=2 stops the whole run after the second level, and with TARNWICK_LEVEL the second from
// there: the sanitizer build sets that in tests/CMakeLists.txt, being too slow for all. TARNWICK_SEED=7 gives the world
// another seed, so that drops and creatures come otherwise. TARNWICK_FOURS=14Mushroom,24Lava has four players play
// those levels in place of the usual ones. For each level the test notes the minutes of play, the pieces that the
// team brushed, those that it left dirty for a danger near them and the skeletons handed in clean, as its properties
// `01DigSiteMinutes`, `01DigSiteBrushed`, `01DigSiteLeftDirty` and `01DigSiteClean`, which
// --gtest_output=xml:run.xml keeps.
//
//     TARNWICK_LEVEL=05DigSite build/release/tarnwick_tests --gtest_filter='Campaign.*'

#include <ranges>

#include <fmt/ranges.h>

#include "engine/scene/clock.h"
#include "game/fossils/fossil_piece.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/campaign_player.h"
#include "support/radio.h"
#include "support/traveller.h"

namespace Tarnwick {
namespace {

const std::vector<LevelHints> kHints = {
    {.level = "04DigSite", .lampByBuriedPieces = true, .lampByTheDoors = true},
    {.level = "12Mushroom", .bridgesFrom = {{20, 23}, {21, 23}}},
    {.level = "14Mushroom", .lampByBuriedPieces = true, .lampByTheDoors = true},
    {.level = "22Lava", .setOff = Vec3(23, 0, 26)},
    {.level = "24Lava", .lampByTheDoors = true},
    {.level = "28Lava", .bridgesFrom = {{40, 28}}, .takeTheIdol = true},
    {.level = "29Final", .wayDown = {{20.5f, 0, 28.6f}, {18.6f, 0, 28.6f}, {10.6f, 0, 28.6f}}},
};

/// After these levels, counted from one, the player quits by the pause menu and launches again.
constexpr int kRestartEvery = 2;

const LevelHints& HintsFor(const std::string& level) {
    static const LevelHints kNone;
    const auto found = std::ranges::find(kHints, level, &LevelHints::level);
    return found == kHints.end() ? kNone : *found;
}

class Campaign : public GameTest {
protected:
    Campaign() { NewWorld(ChosenSeed()); }

    /// The level slots' scenes in the order of play, after the lab.
    static std::vector<std::string> AllLevels() {
        std::vector<std::string> levels = PlayerManager::Instance()->chosenLevels;
        std::erase(levels, "Lab");
        return levels;
    }
    /// Those from TARNWICK_LEVEL on, if it is set.
    static std::vector<std::string> Levels() {
        std::vector<std::string> levels = AllLevels();
        const std::string only = Variable("TARNWICK_LEVEL");
        if (!only.empty()) {
            const auto found = std::ranges::find(levels, only);
            EXPECT_NE(found, levels.end()) << "The level set has no " << only;
            levels.erase(levels.begin(), found);
        }
        return levels;
    }
    /// Picks up coins, takes a loose piece along, rides on, quits, launches again and checks that nothing was lost.
    void RideOnAcrossARestart(CampaignPlayer& team, const std::string& next) {
        ASSERT_TRUE(team.PickUpCoins());
        ASSERT_TRUE(team.LoadCargo());
        const std::vector<std::string> cargo = Traveller::Cargo();
        ASSERT_TRUE(traveller.Ride(team.Team(), next)) << "Riding on to " << next;
        EXPECT_EQ(Traveller::Cargo(), cargo) << "on arriving in " << next;
        const GlobalSave before = LiveSave();
        ASSERT_NO_FATAL_FAILURE(traveller.QuitFromThePauseMenu());

        NewWorld(ChosenSeed());
        ASSERT_NO_FATAL_FAILURE(traveller.StartFromTheTitle());
        ASSERT_TRUE(traveller.CanPlayIn(next)) << "The relaunched game doesn't go back to " << next;
        EXPECT_EQ(LiveSave().cash, before.cash);
        EXPECT_EQ(LiveSave().levelProgress, before.levelProgress);
        EXPECT_EQ(LiveSave().questProgress, before.questProgress);
        EXPECT_EQ(Traveller::Cargo(), cargo) << "after the relaunch in " << next;
    }

    /// The pieces that the team brushed there, as "2: SkullBat (moss), TailLong (cargo)", and left dirty, as
    /// "1: TailDrake", and the skeletons handed in clean, as "1 of 1".
    void RecordBrushed(const CampaignPlayer& team, const std::string& level) {
        const auto counted = [](const std::vector<std::string>& pieces) {
            return fmt::format("{}{}{}", pieces.size(), pieces.empty() ? "" : ": ", fmt::join(pieces, ", "));
        };
        RecordProperty(level + "Brushed", counted(team.BrushedIn(level)));
        RecordProperty(level + "LeftDirty", counted(team.LeftDirtyIn(level)));
        const CampaignPlayer::Skeletons handedIn = team.SkeletonsIn(level);
        RecordProperty(level + "Clean", fmt::format("{} of {}", handedIn.clean, handedIn.all));
    }

    /// Plays so many of the levels in order, from the first, which is loaded, and rides on after each that has a
    /// next, across a restart after every second level of the whole order.
    void PlayOn(CampaignPlayer& team, const std::vector<std::string>& levels, size_t count) {
        const std::vector<std::string> all = AllLevels();
        const size_t place = std::ranges::find(all, levels.front()) - all.begin();
        for (size_t index = 0; index < std::min(count, levels.size()); ++index) {
            const std::string& level = levels[index];
            if (!HintsFor(level).fault.empty())
                GTEST_SKIP() << "The run stops at " << level << ": " << HintsFor(level).fault;
            const float start = Time().Now();
            ASSERT_TRUE(team.OpenTheDoors(HintsFor(level))) << level;
            ASSERT_TRUE(team.TakeTheIdol(HintsFor(level))) << level;
            RecordProperty(level + "Minutes", fmt::format("{:.1f}", (Time().Now() - start) / 60));
            if (index + 1 == levels.size()) {
                RecordBrushed(team, level);
                ASSERT_TRUE(traveller.SeeTheCredits(team.Lead())) << "after " << level;
                break;
            }
            EXPECT_GE(LiveSave().levelProgress, LiveSave().GetLevelIndex(levels[index + 1])) << "after " << level;
            if ((place + index + 1) % kRestartEvery == 0) {
                ASSERT_NO_FATAL_FAILURE(RideOnAcrossARestart(team, levels[index + 1]));
            } else {
                ASSERT_TRUE(traveller.Ride(team.Team(), levels[index + 1])) << "Riding on from " << level;
            }
            RecordBrushed(team, level);
        }
    }

    Traveller traveller{*this};
};

TEST_F(Campaign, GoesFromANewSaveThroughEveryLevelInOrderAcrossRestarts) {
    CampaignPlayer team(*this);
    const std::string most = Variable("TARNWICK_LEVELS");
    if (!Variable("TARNWICK_LEVEL").empty()) {
        // By the title, as the whole run starts, so that a restart after the level finds it again.
        ASSERT_NO_FATAL_FAILURE(traveller.StartFromTheTitle());
        ASSERT_TRUE(traveller.CanPlayIn("Lab"));
        const std::vector<std::string> levels = Levels();
        ASSERT_FALSE(levels.empty());
        ASSERT_NO_FATAL_FAILURE(EnterLevel(levels.front()));
        // The lab takes the tools away from a new game until its lessons or the collector hand them out; this start
        // goes past both.
        Player()->SetPickaxeEnabled(true);
        Player()->SetBrushEnabled(true);
        ASSERT_NO_FATAL_FAILURE(PlayOn(team, levels, most.empty() ? 1 : std::stoul(most)));
        return;
    }
    ASSERT_NO_FATAL_FAILURE(traveller.StartFromTheTitle());
    ASSERT_TRUE(traveller.CanPlayIn("Lab")) << "A new save doesn't begin in the lab";
    ASSERT_TRUE(TalkToTheCollector(*this));
    RunSeconds(1);
    const std::vector<std::string> levels = Levels();
    ASSERT_FALSE(levels.empty());
    ASSERT_TRUE(traveller.Ride(team.Team(), levels.front())) << "Riding from the lab to " << levels.front();
    ASSERT_NO_FATAL_FAILURE(PlayOn(team, levels, most.empty() ? levels.size() : std::stoul(most)));
}

/// The first level and one of each later world, with four players; or the levels that TARNWICK_FOURS lists, as
/// "14Mushroom,24Lava".
std::vector<std::string> FourPlayerLevels() {
    const std::string listed = Variable("TARNWICK_FOURS");
    if (listed.empty()) return {"01DigSite", "11Mushroom", "21Lava", "29Final"};
    std::vector<std::string> levels;
    for (const auto name : std::views::split(listed, ',')) levels.emplace_back(name.begin(), name.end());
    return levels;
}

class FourPlayers : public Campaign, public testing::WithParamInterface<std::string> {};

TEST_P(FourPlayers, ShareTheWorkOfTheLevelAndRideOnTogether) {
    Launch();
    const std::string& level = GetParam();
    std::vector<std::string> levels = PlayerManager::Instance()->chosenLevels;
    const auto found = std::ranges::find(levels, level);
    ASSERT_NE(found, levels.end()) << "The level set has no " << level;
    ASSERT_NO_FATAL_FAILURE(EnterLevel(level));
    for (const int seat : {1, 2, 3}) Tap("Action", seat);
    ASSERT_EQ(PlayerManager::Instance()->activePlayers.size(), 4u) << "Three more players join by their buttons";
    RunSeconds(1);
    CampaignPlayer team(*this, 4);
    ASSERT_TRUE(team.OpenTheDoors(HintsFor(level))) << level;
    RecordBrushed(team, level);
    if (found + 1 == levels.end()) {
        EXPECT_TRUE(traveller.SeeTheCredits(team.Lead()));
    } else {
        EXPECT_TRUE(traveller.Ride(team.Team(), *(found + 1))) << "Riding on from " << level;
        EXPECT_EQ(PlayerManager::Instance()->activePlayers.size(), 4u) << "in " << *(found + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Campaign, FourPlayers, testing::ValuesIn(FourPlayerLevels()),
                         [](const testing::TestParamInfo<std::string>& row) { return row.param; });

}  // namespace
}  // namespace Tarnwick
