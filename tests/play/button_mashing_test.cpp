// Four players pressing whatever they like, everywhere: the title, character select, the lab, the map, a level of
// each world, the pause menu, the settings, the journal, the lab's stalls and the score page. They join and leave,
// pull their pads out and plug them back in, pause, quit and go on. The game must not crash, must log no error, must
// give every digger its controls back, and must not grow.
//
// A lap visits every place and mashes there for a while. Where the mashing leads, it goes along for a few seconds and
// then back, so that each place gets its share of the time; in each, a pad is pulled out, a digger leaves and one
// joins. The seed picks the levels, the stays and every press, so a failure can be replayed. TARNWICK_MASHING=60 mashes
// for that many minutes of game time in place of the few of a test run (the sanitizer build takes fewer, in
// tests/CMakeLists.txt), and TARNWICK_SEED=7 presses otherwise.
//
//     TARNWICK_MASHING=60 TARNWICK_SEED=7 build/release/tarnwick_tests --gtest_filter='ButtonMashing.*'

#include <fstream>

#include <unistd.h>

#include "engine/widgets/selection.h"
#include "game/core/level_set.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/progression/journal.h"
#include "game/progression/journal_note_page.h"
#include "game/progression/journal_slider.h"
#include "game/ui/char_select_main.h"
#include "game/ui/pause_screen.h"
#include "game/ui/settings_page.h"
#include "support/button_masher.h"
#include "support/traveller.h"

namespace Tarnwick {
namespace {

/// Of game time, when nothing asks for more.
constexpr float kMinutesOfATestRun = 10;
/// Longer than any scripted scene keeps a digger from its controls: a cutscene, a talk, a ride, a respawn.
constexpr float kLongestFreeze = 45;
/// What a lap may leave behind, once the first has filled the pools and caches: components, and resident memory.
constexpr double kComponentGrowth = 0.02;
constexpr double kMemoryGrowthMb = 48;
/// Seconds of mashing in one place, on the average.
constexpr float kAverageStay = 15;
/// Seconds without a change of scene after which the game counts as settled.
constexpr float kStillness = 2;
/// Seconds that the mashing may lead away from a place before the test goes back; and how often it does in a stay.
/// Four hands mashing leave a menu within a second or two, so a menu takes many returns.
constexpr float kWander = 0.75f;
constexpr int kMostReturns = 150;
/// A stay ends after this many times its length, wherever the mashing has led; the stays are planned shorter by the
/// share of the mashing that goes to wandering, so that the run keeps its length.
constexpr float kLongestStay = 2;
constexpr float kWandering = 1.3f;
/// Of its planned time, what each place must get on the whole.
constexpr float kLeastShare = 0.5f;

float MinutesToMash() {
    const std::string minutes = Variable("TARNWICK_MASHING");
    return minutes.empty() ? kMinutesOfATestRun : std::stof(minutes);
}

double ResidentMb() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0;
    statm >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class ButtonMashing : public GameTest {
protected:
    /// What is alive on the title at the start of a lap.
    struct Size {
        size_t components;
        double residentMb;
    };

    ButtonMashing() : masher(ChosenSeed()), random(ChosenSeed() * 7919 + 1) {
        NewWorld(ChosenSeed());
        masher.PlugIn();
        Scenes().Load("PreLauncher");
        RunSeconds(1);
    }

    /// A place to mash in: how to get there from anywhere, and how to tell that the game is there.
    struct Place {
        std::string name;
        std::function<void()> reach;
        std::function<bool()> isThere;
    };

    /// What a place got: seconds there of those planned, and what happened to the players meanwhile.
    struct Share {
        float there = 0;
        float planned = 0;
        int joins = 0;
        int leaves = 0;
        int unplugs = 0;
    };

    /// Mashes until the place has had its seconds, going back there whenever the mashing has led away for long. A
    /// pad is pulled out a while into the stay, and a digger leaves later, for somebody to join again.
    void StayIn(const Place& where, float seconds) {
        Share& share = shares[where.name];
        share.planned += seconds;
        const float unplugAt = seconds * random.Range(0.1f, 0.4f);
        const float leaveAt = seconds * random.Range(0.5f, 0.8f);
        bool unplugged = false, left = false;
        float there = 0, away = 0;
        int returns = 0;
        std::string sceneThere = Scenes().Active()->Name();
        for (float spent = 0; there < seconds && spent < seconds * kLongestStay; spent += kFrameTime) {
            const size_t players = PlayerCount();
            MashAFrame();
            share.joins += PlayerCount() > players;
            share.leaves += PlayerCount() < players;
            if (!where.isThere()) {
                away += kFrameTime;
                if (away > kWander && returns < kMostReturns) {
                    ++returns;
                    // Out of a menu within the same scene there is no load to wait for; into another, the way back
                    // is out of all of them.
                    const bool moved = Engine::World::Current().HasQuit() || !Loader::Instance() ||
                                       Loader::Instance()->loading || Scenes().Active()->Name() != sceneThere ||
                                       IsPaused();
                    // A menu that is closing takes no press.
                    masher.LetGo();
                    RunSeconds(0.5f);
                    if (moved && !Settle()) return ADD_FAILURE() << "The game doesn't settle, " << Where();
                    where.reach();
                    away = 0;
                }
                continue;
            }
            there += kFrameTime;
            away = 0;
            sceneThere = Scenes().Active()->Name();
            if (!unplugged && there >= unplugAt) unplugged = true, share.unplugs += masher.PullOutAPad();
            if (!left && there >= leaveAt) left = true, LetADiggerGo();
        }
        share.there += there;
    }

    static std::vector<Ref<PlayerBehaviour>> Diggers() {
        const Ref<PlayerManager> manager = PlayerManager::Instance();
        std::vector<Ref<PlayerBehaviour>> diggers =
            manager ? manager->activePlayers : std::vector<Ref<PlayerBehaviour>>();
        std::erase_if(diggers, [](const Ref<PlayerBehaviour>& digger) { return !digger; });
        return diggers;
    }
    static size_t PlayerCount() { return Diggers().size(); }

    /// One of several drops out, as from the pause menu; the hands bring a digger back in by pressing.
    void LetADiggerGo() {
        const std::vector<Ref<PlayerBehaviour>> diggers = Diggers();
        if (diggers.size() > 1) PlayerManager::Instance()->RemovePlayer(random.Pick(diggers));
    }

    /// Runs a frame with the hands at work, and launches again after a quit, as a player would.
    void MashAFrame() {
        masher.Fidget(kFrameTime);
        RunFrames();
        mashed += kFrameTime;
        if (Engine::World::Current().HasQuit()) LaunchAgain();
        WatchForFrozenPlayers();
    }

    void LaunchAgain() {
        ++launches;
        NewWorld(ChosenSeed() + launches);
        masher.PlugIn();
        Scenes().Load("PreLauncher");
        RunFrames();
    }

    /// A digger who has a device in hand but no control, for longer than the game ever takes it away. Time in a menu,
    /// on the map, in a load or with the pad pulled out doesn't count, but doesn't give the control back either.
    void WatchForFrozenPlayers() {
        const Ref<PlayerManager> manager = PlayerManager::Instance();
        if (!manager) return frozenFor.clear();
        const bool watched = Loader::IsInPlay() && !Loader::Instance()->loading && !IsPaused();
        std::map<int, float> still;
        for (const Ref<PlayerBehaviour>& player : manager->activePlayers) {
            if (!player || player->allowInput) continue;
            const float before = frozenFor[player->playerID];
            const float now = before + (watched && masher.HasDevice(player->playerID) ? kFrameTime : 0);
            still[player->playerID] = now;
            if (now > kLongestFreeze && before <= kLongestFreeze) {
                ADD_FAILURE() << player->Name() << " has had no control for " << kLongestFreeze << " s of play in "
                              << Scenes().Active()->Name() << ", " << Where();
            }
        }
        frozenFor = still;
    }

    std::string Where() const {
        return fmt::format("lap {} at {}, after {:.0f} s of mashing with seed {}", lap + 1, place, mashed,
                           ChosenSeed());
    }

    // Getting to each place, from wherever the mashing has led

    [[nodiscard]] bool Settle() {
        masher.LetGo();
        if (Engine::World::Current().HasQuit() || !Loader::Instance() || !PlayerManager::Instance()) LaunchAgain();
        // A change of scene may rest between its steps, so the game must stay still for a while.
        float still = 0;
        const auto settled = [&] {
            const bool loading = !Loader::Instance() || Loader::Instance()->loading;
            still = loading ? 0 : still + kFrameTime;
            return still >= kStillness;
        };
        if (!RunUntil(settled, 30)) return false;
        // Back out of the menus as a player does, from any seat.
        for (int press = 0; press < 20 && IsPaused(); ++press) {
            Tap("Cancel", press % InputService::kPlayerCount);
            RunSeconds(0.3f);
        }
        return !IsPaused();
    }

    static bool IsPaused() { return PauseScreen::Instance() && PauseScreen::Instance()->paused; }
    static bool Choosing() {
        const Ref<CharSelectMain> panel = CharSelectMain::Instance();
        return panel && panel->Object().IsActive();
    }
    template <class Page>
    static bool Shown() {
        const Ref<Page> page = FindFirst<Page>(Inactive::Include);
        return IsPaused() && page && page->Object().IsActive();
    }
    static bool OnTheScorePage() {
        const Ref<Journal> journal = Journal::Find();
        return Shown<Journal>() && !journal->journalSlider->notePages.empty() &&
               journal->journalSlider->notePages.back()->Object().IsActive();
    }

    void Nudge(Vec2 tilt) {
        SetStick(tilt, seat);
        RunFrames(3);
        SetStick({}, seat);
        RunSeconds(0.5f);
    }

    /// A save that has seen the end: every level open, every keeper found, and cash to spend.
    static void FinishTheGame() {
        GlobalSave& save = LiveSave();
        save.SetLevelProgress(Loader::Instance()->levelSet->LevelCount() - 1);
        save.lastLevelComplete = true;
        for (const auto keeper : {HiddenPeople::LampPerson, HiddenPeople::SupportPerson, HiddenPeople::BridgePerson,
                                  HiddenPeople::BombPerson})
            save.SetHiddenPeopleStatus(keeper, 1);
        save.cash = std::max(save.cash, 3000);
    }

    /// With all four, who may first have to hear somebody out.
    void Enter(const std::string& level) {
        for (int seat = 0; seat < InputService::kPlayerCount; ++seat) PlayerManager::Instance()->AddPlayer(seat);
        ASSERT_NO_FATAL_FAILURE(LoadLevel(level, InputService::kPlayerCount));
        const auto anyoneFree = [] {
            return std::ranges::any_of(PlayerManager::Instance()->activePlayers,
                                       [](const Ref<PlayerBehaviour>& player) { return player && player->allowInput; });
        };
        for (int press = 0; press < 60 && !anyoneFree(); ++press) {
            RunSeconds(0.5f);
            if (!anyoneFree()) Tap("Action", PlayerManager::FirstPlayer()->playerID);
        }
        EXPECT_TRUE(anyoneFree()) << "Nobody can move in " << level << ", " << Where();
    }

    bool InPlay() {
        if (!Loader::IsInPlay()) Enter("Lab");
        return Loader::IsInPlay() && PlayerManager::FirstPlayer();
    }

    void QuitToTheTitle() {
        if (Loader::Instance()) Loader::Instance()->SaveAndQuit();
        (void)RunUntil([] { return Engine::World::Current().HasQuit(); }, 2);
        LaunchAgain();
    }

    void OpenCharacterSelect() {
        QuitToTheTitle();
        Hold("Grab", 2.5f);
        EXPECT_TRUE(RunUntil([] { return Traveller::HasSelected("Play"); })) << "The title offers no Play, " << Where();
        traveller.Push("Submit");
    }

    void OpenMap() {
        FinishTheGame();
        if (!InPlay()) return;
        Loader::Instance()->LoadMap();
        EXPECT_TRUE(RunUntil([] { return Traveller::HasSelected("Depth"); }, 20))
            << "No map but " << Scenes().Active()->Name() << ", " << Where();
    }

    void LevelOf(World world) {
        std::vector<std::string> levels;
        for (const std::string& level : PlayerManager::Instance()->chosenLevels) {
            if (Loader::StringToWorldType(level) == world) levels.push_back(level);
        }
        ASSERT_FALSE(levels.empty());
        Enter(random.Pick(levels));
    }

    /// By whoever is free to: one who talks or rides can't, and a ride may end on the map.
    void OpenPause() {
        for (int attempt = 0; attempt < 40 && !IsPaused(); ++attempt) {
            if (!InPlay()) continue;
            const std::vector<Ref<PlayerBehaviour>>& players = PlayerManager::Instance()->activePlayers;
            const auto free =
                std::ranges::find_if(players, [](const auto& player) { return player && player->allowInput; });
            // A talk goes on with a press.
            seat = free == players.end() ? players.front()->playerID : (*free)->playerID;
            Tap(free == players.end() ? "Action" : "Start", seat);
            RunSeconds(0.3f);
            if (!IsPaused()) RunSeconds(0.5f);
        }
        std::string players;
        for (const Ref<PlayerBehaviour>& player : PlayerManager::Instance()->activePlayers)
            players += fmt::format(" {}{}", player->playerID, player->allowInput ? "" : " (frozen)");
        EXPECT_TRUE(IsPaused()) << "Nobody could pause in " << Scenes().Active()->Name() << ", with players" << players
                                << ", " << Where();
    }

    void Choose(std::string_view control) {
        for (int step = 0; step < 10 && !Traveller::HasSelected(control); ++step) {
            // The menu turns to the journal when that has news.
            if (Traveller::HasSelected("PageSlider")) {
                Tap("Cancel", seat);
                RunSeconds(0.3f);
            } else {
                Nudge({0, -1});
            }
        }
        EXPECT_TRUE(Traveller::HasSelected(control))
            << "The menu has no " << control << " but "
            << (Selection().Selected() ? Selection().Selected()->name : "nothing") << " is selected, " << Where();
        Tap("Submit", seat);
        RunSeconds(0.3f);
    }

    void OpenSettings() {
        OpenPause();
        Choose("OpenSettings");
    }

    void OpenJournal() {
        OpenPause();
        Choose("ReadJournal");
        RunSeconds(1);
    }

    void GoToTheStalls() {
        FinishTheGame();
        Enter("Lab");
        const Vec3 market{32.5f, 0, 26.5f};
        for (int player = 0; player < InputService::kPlayerCount; ++player)
            (void)WalkTo(market + Vec3(2 * player - 3, 0, -1.5f), player, 0.5f);
    }

    void OpenTheScorePage() {
        FinishTheGame();
        OpenJournal();
        const Ref<Journal> journal = Journal::Find();
        if (!journal) return;
        // The book opens at the page last read, which may be this one.
        const int pages = static_cast<int>(journal->journalSlider->notePages.size());
        for (int page = 0; page < pages && Shown<Journal>() && !OnTheScorePage(); ++page) Nudge({1, 0});
    }

    /// On the title, where the pause menu's "Main menu" leads: what a level leaves behind is gone there.
    Size Measure() {
        OpenPause();
        Choose("MainMenu");
        EXPECT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "Start"; }, 20)) << "No title, " << Where();
        EXPECT_TRUE(Settle());
        RunSeconds(2);
        return {FindAll<Component>(Inactive::Include).size(), ResidentMb()};
    }

    ButtonMasher masher;
    Engine::RandomSource random;
    Traveller traveller{*this};
    int seat = 0;  ///< Of the player who opened the pause menu.
    int lap = 0;
    int launches = 0;
    std::string place;
    float mashed = 0;
    std::map<int, float> frozenFor;
    std::map<std::string, Share> shares;
    std::map<std::string, int> warnings;
};

TEST_F(ButtonMashing, LeavesNoCrashNoErrorNoFrozenDiggerAndNoGrowth) {
    const auto inLevelOf = [](World world) {
        return [world] {
            const std::string& scene = Scenes().Active()->Name();
            return !IsPaused() && Loader::WorldOfLevel(scene) == world && Loader::Instance() &&
                   Loader::Instance()->levelSet->HasScene(scene);
        };
    };
    const auto inScene = [](std::string_view name) {
        return [name] { return !IsPaused() && Scenes().Active()->Name() == name; };
    };
    const std::vector<Place> places{
        {"the title", [this] { QuitToTheTitle(); }, [] { return Scenes().Active()->Name() == "Start" && !Choosing(); }},
        {"character select", [this] { OpenCharacterSelect(); }, [] { return Choosing(); }},
        {"the lab", [this] { Enter("Lab"); }, inScene("Lab")},
        {"the map", [this] { OpenMap(); }, inScene("Map")},
        {"a dig site", [this] { LevelOf(World::DigSite); }, inLevelOf(World::DigSite)},
        {"the pause menu", [this] { OpenPause(); },
         [] { return IsPaused() && !Shown<Journal>() && !Shown<SettingsPage>(); }},
        {"a mushroom cave", [this] { LevelOf(World::Mushroom); }, inLevelOf(World::Mushroom)},
        {"the settings", [this] { OpenSettings(); }, [] { return Shown<SettingsPage>(); }},
        {"a lava cave", [this] { LevelOf(World::Lava); }, inLevelOf(World::Lava)},
        {"the journal", [this] { OpenJournal(); }, [] { return Shown<Journal>(); }},
        {"the abyss", [this] { LevelOf(World::Abyss); }, inLevelOf(World::Abyss)},
        {"the stalls", [this] { GoToTheStalls(); }, inScene("Lab")},
        {"the score page", [this] { OpenTheScorePage(); }, [] { return OnTheScorePage(); }},
    };

    std::vector<Size> sizes;
    const float seconds = MinutesToMash() * 60;
    // Whole laps, with the stays stretched or shortened to fill the time: a short run still sees every place.
    const float lapSeconds = kAverageStay * static_cast<float>(places.size());
    const int laps = std::max(1, RoundToInt(seconds / lapSeconds));
    const float stay = seconds / (static_cast<float>(laps) * lapSeconds) * kAverageStay / kWandering;
    for (lap = 0; lap < laps; ++lap) {
        place = "the start of the lap";
        ASSERT_TRUE(Settle()) << "The game doesn't settle, " << Where();
        // A single lap has nothing to compare with.
        if (laps > 1) sizes.push_back(Measure());
        for (const Place& each : places) {
            place = each.name;
            ASSERT_TRUE(Settle()) << "The game doesn't settle, " << Where();
            ASSERT_NO_FATAL_FAILURE(each.reach()) << Where();
            ASSERT_NO_FATAL_FAILURE(StayIn(each, stay * random.Range(0.5f, 1.5f)));
            for (const std::string& error : TakeErrors()) ADD_FAILURE() << error << "\n    " << Where();
            for (const std::string& warning : TakeWarnings()) ++warnings[warning];
        }
    }
    place = "the end";
    ASSERT_TRUE(Settle());
    if (laps > 1) sizes.push_back(Measure());
    std::string figures;
    for (const Size& size : sizes)
        figures += fmt::format(" {} components, {:.0f} MB;", size.components, size.residentMb);
    RecordProperty("sizes", figures);
    std::string stays;
    for (const Place& each : places) {
        const Share& share = shares[each.name];
        stays += fmt::format("\n  {}: {:.0f} of {:.0f} s, {} joins, {} leaves, {} pads pulled out", each.name,
                             share.there, share.planned, share.joins, share.leaves, share.unplugs);
    }
    for (const Place& each : places) {
        EXPECT_GE(shares[each.name].there, shares[each.name].planned * kLeastShare)
            << "Too little time in " << each.name << ":" << stays;
    }
    for (const auto& [warning, count] : warnings) stays += fmt::format("\nWarned {} times: {}", count, warning);
    std::cout << fmt::format("{:.0f} s of mashing in {} laps and {} launches, {}.\nIn:{}\nAt each lap:{}\n", mashed,
                             lap, launches, masher.Tally(), stays, figures);

    // The first lap fills the pools and caches.
    if (sizes.size() < 3) return;
    const Size& settled = sizes[1];
    EXPECT_LE(sizes.back().components, settled.components * (1 + kComponentGrowth)) << figures;
#ifndef __SANITIZE_ADDRESS__
    // The sanitizer holds on to freed memory for a while.
    EXPECT_LE(sizes.back().residentMb, settled.residentMb + kMemoryGrowthMb) << figures;
#endif
}

}  // namespace
}  // namespace Tarnwick
