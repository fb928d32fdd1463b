/*
 * Checks that progress survives restarts, scene changes, full disks, damaged files and a kill in
 * the middle of a save. The Saves fixture plays a tiny level with one crate and one patch of soft
 * dirt; a test changes them and the cash, saves, starts the game again from the data folder and
 * compares. Cash lives in the global record, the crate in the level's record and the dirt in the
 * level's grid image, so the three together show whether the files still belong to one another.
 * SetReplaceFault lets a test fail or interrupt single steps of a file's replacement.
 */
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/animation/cutout_animation.h"
#include "engine/base/files.h"
#include "engine/image/image.h"
#include "engine/platform/data_folder.h"
#include "game/core/level_set.h"
#include "game/core/save_with_level.h"
#include "game/core/saver.h"
#include "game/grid/level_grid.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/pause_screen.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::SizeIs;

/// A level with a patch of dirt and one saved crate.
class Saves : public GameTest {
protected:
    static constexpr const char* kRecord = "TestDigSiteObjects.json";
    static constexpr const char* kGrid = "TestDigSiteGrid.png";

    Saves() {
        Define("templates/Keepsake.json", "SaveWithLevel {}");
        DefineScene("Start", "/Game { base: Game }");
        Play({"#####", "#1.s#", "#####"});
        Loader::Instance()->SpawnLevelObjects({Keepsake(Cell(2, 1))});
    }
    // The fault hook isn't part of the world, so it would go on failing the writes of whatever
    // test comes next.
    ~Saves() override { SetReplaceFault({}); }

    // The quarter turn about the y axis makes the crate face right, which shows that its rotation
    // is saved along with its position.
    static LevelObject Keepsake(Vec3 at) { return {"Keepsake", SaveTransform{at, FromEuler(0, 90, 0)}.ToText()}; }
    static size_t KeepsakeCount() {
        return std::ranges::count_if(FindAll<SaveWithLevel>(), [](auto each) { return each->Name() == "Keepsake"; });
    }
    // The same tile as Cell(3, 1): the grid's indices lie 20 above the cells of the drawn level.
    static TileName Patch() { return LevelGrid::Instance()->GetTileNameAt(23, 21); }

    void ReturnToTitle() {
        const Ref<Loader> old = Loader::Instance();
        // The Ref turns false once the old loader is destroyed. Waiting for that as well keeps the
        // old instance from being taken for the new one.
        ASSERT_TRUE(RunUntil([&] { return !old && Loader::Instance(); }));
        RunFrames(5);
    }
};

TEST_F(Saves, ADugLevelIsAsItWasLeftAfterARestart) {
    LevelGrid::Instance()->DestroyTileAt(Cell(3, 1));
    // This second crate, far outside the small level, must not come back: after the restart only
    // the one at Cell(2, 1) is counted.
    Loader::Instance()->SpawnLevelObjects({Keepsake({50.01f, 0, 3})});
    LiveSave().cash = 70;
    Relaunch();
    EnterLevel(kTestLevel);

    EXPECT_EQ(LiveSave().cash, 70);
    EXPECT_EQ(Patch(), TileName::Ground);
    EXPECT_EQ(KeepsakeCount(), 1);
    EXPECT_THAT(Object("Keepsake")->Position(), IsNear(Cell(2, 1), 1e-5f));
    EXPECT_THAT(Object("Keepsake")->Forward(), IsNear(kRight, 1e-5f));
}

TEST_F(Saves, QuittingAtAnyMomentOfASceneChangeLosesNothing) {
    Loader::Instance()->SaveAndLoadNewLevel(false);
    for (int frame = 0; frame < 150; ++frame) {
        // Saving in each frame also hits those in which the level is partly gone. A record written
        // from such a scene would lack the crate, and it would be lost for good.
        Loader::Instance()->Save();
        EXPECT_THAT(DataFolder().Read(kRecord).value_or(""), HasSubstr("Keepsake")) << "in frame " << frame;
        RunFrames();
    }
    EXPECT_EQ(KeepsakeCount(), 1);
}

TEST_F(Saves, AGameKilledWhileSavingComesBackAsItWasBeforeOrAfterAndNeverHalfOfEach) {
    // Before: the crate lies in the level, the patch is whole, and there is less cash.
    LiveSave().cash = 10;
    // The restart saves the level with 10 cash, and those files are the common starting point of
    // all four cuts.
    Relaunch();
    std::map<std::string, std::string> before;
    for (const auto& entry : DataFolder().Entries()) before[entry.path().filename()] = *ReadFile(entry.path());

    // A kill at the first rename leaves the old state and one at the second the new, so it is the
    // first rename that decides. From there on, the next start must be able to complete the save.
    const struct {
        ReplaceStep step;
        int calls;
        bool saved;
    } cuts[] = {{ReplaceStep::Write, 2, false},
                {ReplaceStep::Rename, 1, false},
                {ReplaceStep::Rename, 2, true},
                {ReplaceStep::Remove, 1, true}};
    for (const auto& cut : cuts) {
        SCOPED_TRACE(fmt::format("step {}, call {}", int(cut.step), cut.calls));
        // The previous cut has left its own files behind, and each one has to start from the same
        // disk.
        DataFolder().EraseAll();
        for (const auto& [name, bytes] : before) DataFolder().Write(name, bytes);
        NewWorld(2);
        Launch();
        EnterLevel(kTestLevel);
        ASSERT_EQ(KeepsakeCount(), 1);
        // After: the crate is gone for good, the patch is dug, and the cash has come in.
        Object("Keepsake")->Destroy();
        LevelGrid::Instance()->DestroyTileAt(Cell(3, 1));
        LiveSave().cash = 70;
        RunFrames();

        // The child gets a copy of the running game but shares the data folder. It can be killed
        // in the middle of its save while the test lives on and looks at the files.
        const pid_t child = fork();
        if (child == 0) {
            SetReplaceFault([&, calls = 0](ReplaceStep step) mutable {
                // Only calls of the step in question are counted, as && stops at any other.
                // SIGKILL can't be caught, so no destructor or handler gets to tidy up.
                if (step == cut.step && ++calls == cut.calls) raise(SIGKILL);
                return std::error_code();
            });
            Loader::Instance()->SaveAndQuit();
            RunFrames(2);
            // Reached only if the cut never came. The child then ends normally, and the check of
            // WIFSIGNALED fails instead of passing a save that wasn't interrupted. _exit also
            // keeps the copy from running the test program's own exit work.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        // The parent still holds the dug level in memory; a new world makes sure that what follows
        // comes from the disk.
        NewWorld(2);
        Launch();
        EnterLevel(kTestLevel);
        EXPECT_EQ(LiveSave().cash, cut.saved ? 70 : 10);
        EXPECT_EQ(Patch(), cut.saved ? TileName::Ground : TileName::Soft);
        EXPECT_EQ(KeepsakeCount(), cut.saved ? 0 : 1);
        // Nothing of the cut save is left lying about.
        for (const auto& entry : DataFolder().Entries())
            EXPECT_TRUE(before.contains(entry.path().filename())) << entry.path();
    }
}

TEST_F(Saves, AFailedSaveOnTheWayOutKeepsTheGlobalRecordWithTheLevel) {
    // The disk is full from the second file on.
    SetReplaceFault([opened = 0](ReplaceStep step) mutable {
        // The first file can still be opened, and each one after it fails. The level must not be
        // replaced on the strength of that one file, or it would be dug while the cash is still
        // the old 0.
        return step == ReplaceStep::Open && ++opened >= 2 ? std::make_error_code(std::errc::no_space_on_device)
                                                          : std::error_code();
    });
    LiveSave().cash = 70;
    LevelGrid::Instance()->DestroyTileAt(Cell(3, 1));
    Loader::Instance()->GoToMenu();
    ReturnToTitle();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Could not write 'globalSave'")));
    SetReplaceFault({});

    NewWorld(2);
    Launch();
    EnterLevel(kTestLevel);
    EXPECT_EQ(LiveSave().cash, 0);
    EXPECT_EQ(Patch(), TileName::Soft);
}

TEST_F(Saves, UnreadableFilesAreSetAsideAndTheGameGoesOn) {
    NewWorld();
    // Three kinds of damage: JSON that breaks off, bytes that are no JSON at all, and a sound PNG
    // whose size doesn't fit the level. Each must give one warning, and the level then starts as
    // it was designed.
    DataFolder().Write("globalSave", R"({"cash":12,"levelP)");
    DataFolder().Write(kRecord, "\x01\x02");
    DataFolder().Write(kGrid, Image(2000, 2).EncodePng());
    TakeWarnings();
    EnterLevel(kTestLevel);

    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("can't be read")).Times(3));
    EXPECT_EQ(Patch(), TileName::Soft);
    Relaunch();
    // The damaged text is kept byte for byte under another name, even after the game has saved
    // again.
    EXPECT_EQ(DataFolder().Read("globalSave.unreadable-1"), R"({"cash":12,"levelP)");
}

TEST_F(Saves, AFullDiskKeepsTheOldFilesAndIsShownAsNotSaved) {
    Loader::Instance()->Save();
    const std::string record = DataFolder().Read(kRecord).value_or("");
    // A pause saves too and shows the result on its indicator, so this returns the name of the
    // animation that the save has led to.
    const auto indicatorAfterAPause = [&] {
        PauseScreen::Instance()->TogglePause();
        RunFrames(2);
        PauseScreen::Instance()->TogglePause();
        RunSeconds(1.1f);
        return std::string(On<CutoutAnimation>("OverAll/SavingIndicator")->CurrentAnimation(1));
    };

    SetReplaceFault([](ReplaceStep step) {
        return step == ReplaceStep::Write ? std::make_error_code(std::errc::no_space_on_device) : std::error_code();
    });
    LiveSave().cash = 70;
    LevelGrid::Instance()->DestroyTileAt(Cell(3, 1));
    Loader::Instance()->Save();
    EXPECT_EQ(indicatorAfterAPause(), "Failed");
    // One error is from the call of Save and the other from the save that the pause made.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Could not write 'globalSave'")).Times(2));
    EXPECT_EQ(DataFolder().Read(kRecord), record);

    SetReplaceFault({});
    EXPECT_EQ(indicatorAfterAPause(), "Complete");
    Relaunch();
    EXPECT_EQ(LiveSave().cash, 70);
}

TEST_F(Saves, BadEntriesOfARecordAreSkipped) {
    const std::string good = Keepsake(Cell(1, 1)).transformData;
    // Valid JSON with a null for x, spliced in front of the good rotation, so that only the
    // position is at fault.
    const std::string infinite = R"({"position":{"x":null,"y":0,"z":0})" + good.substr(good.find(",\"rotation"));
    TakeWarnings();
    Loader::Instance()->SpawnLevelObjects({{"../Gone", good},
                                           {"Keepsake", "junk"},
                                           {"Keepsake", "{}"},
                                           {"Keepsake", infinite},
                                           Keepsake(Vec3(1e30f)),
                                           {"Keepsake", good}});
    // The first five entries are dropped with a warning each: a name that climbs out of its
    // folder, text that is no JSON, an empty object, a missing number and a place absurdly far
    // away. The two crates left are the fixture's and the last entry's.
    EXPECT_THAT(TakeWarnings(), SizeIs(5));
    EXPECT_EQ(KeepsakeCount(), 2);
}

TEST_F(Saves, ErasingInsideALevelLeavesOnlyAFreshGlobalRecord) {
    LiveSave().cash = 70;
    Loader::Instance()->Save();
    Loader::Instance()->EraseData();
    ReturnToTitle();
    EXPECT_THAT(DataFolder().Entries(), SizeIs(1));
    EXPECT_EQ(LiveSave().cash, 0);
}

TEST_F(Saves, TheReturnToTheTitleSavesAndLeavesNobodyBehind) {
    const Ref<PlayerBehaviour> digger = Player();
    Loader::Instance()->GoToMenu();
    // A second request, as from a double press, must not start another return; one loaded scene at
    // the end shows that it didn't.
    Loader::Instance()->GoToMenu();
    ReturnToTitle();
    EXPECT_FALSE(digger);
    EXPECT_THAT(Scenes().Loaded(), SizeIs(1));
    EXPECT_THAT(DataFolder().Read(kRecord).value_or(""), HasSubstr("Keepsake"));
}

using Continuing = GameTest;

TEST_F(Continuing, InASceneThatIsNoLevelOpensTheMapInstead) {
    DefineScene("Map", "");
    DataFolder().Write("globalSave", R"({"levelProgress":1,"sceneToLoadNext":"EmptyScene"})");
    Launch();
    // An empty name means the scene stored in the save, which here is EmptyScene.
    Loader::Instance()->LoadLevelWithoutSaving("");
    EXPECT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "Map"; }));
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("EmptyScene")));
}

// A level's record falls if its version is too old or empty. The lab's goes by progress instead:
// it stays without any version at progress 1 and falls at progress 0 even with a high one.
TEST_F(Continuing, DropsOnlyTheSavedLevelsThatAreOutdated) {
    const struct {
        std::string level, version;
        int progress;
        bool kept;
    } cases[] = {
        {"01DigSite", "9.9999.99.99", 1, true},
        {"01DigSite", "0.0001.01.01", 1, false},
        {"01DigSite", "", 1, false},
        {"Lab", "", 1, true},
        {"Lab", "9.9999.99.99", 0, false},
    };
    for (const auto& [level, version, progress, kept] : cases) {
        NewWorld();
        // Doubled braces stand for single ones in a format string, so a progress of 1 gives
        // {"levelProgress":1}.
        DataFolder().Write("globalSave", fmt::format(R"({{"levelProgress":{}}})", progress));
        DataFolder().Write(level + "Objects.json", ToJson(LevelData{.saveVersion = version}));
        Launch();
        EXPECT_EQ(DataFolder().Exists(level + "Objects.json"), kept) << level << " " << version;
    }
}

TEST_F(Continuing, ASlotsLastSceneIsOnlyAReserve) {
    LevelSet set;
    const LevelMapProperties slot{.possibleLevels = {"A", "B", "C"}};
    set.worlds.push_back({.levels = {slot, slot, slot, slot}});
    // The choice may differ from round to round, so it is repeated. A and B must fill the first
    // two slots in either order, and C may come up only when both are used.
    for (int round = 0; round < 20; ++round) {
        const std::vector<std::string> chosen = set.ChooseAllLevels();
        EXPECT_THAT(std::span(chosen).first(2), testing::UnorderedElementsAre("A", "B"));
        EXPECT_EQ(chosen[2], "C");
    }
}

TEST_F(Continuing, TheGlobalRecordKeepsItsFormat) {
    const std::string json = ToJson(GlobalSave());
    EXPECT_THAT(json, testing::StartsWith(R"({"lang":"English","createVersion":"","createDate":0,)"));
    EXPECT_THAT(json, HasSubstr(R"("resolution":{"x":0,"y":0},"fullscreen":true,"graphicsQuality":2,)"));
    EXPECT_THAT(json, HasSubstr(R"("playerProfiles":[{"character":1,"skinIndex":0},{"character":2,)"));
    // A field added to or taken from the record changes this count, so it can't happen unnoticed.
    EXPECT_THAT(ParseJson(json)->Members(), SizeIs(51));

    LoadSceneText("", "Map");
    // Ids like this one are pinned as a plain number, because a save would no longer match its
    // items if they were computed differently.
    EXPECT_EQ(ItemFlagId({12.5f, 3, -7.6f}), 120805);
}

}  // namespace
}  // namespace Tarnwick
