// Damaged saves of every kind, fed to the readers that a launch or a level load uses, in a level that is then played
// on. `TARNWICK_FUZZ_INPUTS` sets how many each test makes (by default as many as take seconds), `TARNWICK_FUZZ_SEED`
// which they are, and `TARNWICK_FUZZ_LAST` a folder where each input is written before it is read, so that the one that
// brought the program down can be kept. Those kept are in tests/data/fuzz and are read first, every time.

#include <chrono>
#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/record.h"
#include "engine/image/image.h"
#include "engine/render/texture.h"
#include "fuzz/mutator.h"
#include "game/core/level_patcher.h"
#include "game/core/save_with_level.h"
#include "game/core/saver.h"
#include "game/grid/level_grid.h"
#include "game/items/elevator.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/pause_screen.h"
#include "game/ui/settings_manager.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kLevel = "FuzzDigSite";
constexpr const char* kCargoFile = "elevatorObjects.json";
/// One in so many inputs is read by a whole launch or level load instead of by the reader alone.
constexpr int kWholeLoadEvery = 50;
constexpr int kReportEvery = 2000;
/// Longer than any input may take, even a launch into the lab under the sanitizers on a busy machine.
constexpr auto kHang = std::chrono::seconds(120);

int Setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

/// A dig site with an elevator, a few walls to dig and room to walk, on a map that does nothing.
class Fuzzing : public GameTest {
protected:
    void SetUp() override {
        DefineScene("Map", "/Nothing {}");
        DefineLevel(kLevel, R"(world: DigSite  version: 1.0000.00.01
            legend { E { tile: Pit  scene: Elevator } }
            map: ["#######" "#1s1s.#" "#.ooo.#" "#.oEo.#" "#.ooo.#" "#.....#" "#######"])");
        EnterLevel(kLevel);
        ASSERT_TRUE(RunUntil([] { return !Lift()->inMotion && Player()->allowInput; }));
        TakeWarnings();
    }

    static Ref<Elevator> Lift() { return FindFirst<Elevator>(); }

    /// The inputs kept from earlier runs, in the order of their names.
    static std::vector<std::string> Kept(const std::string& kind) {
        std::vector<fs::path> files;
        std::error_code none;
        for (const fs::directory_entry& entry :
             fs::directory_iterator(ProjectFolder() / "tests/data/fuzz" / kind, none))
            files.push_back(entry.path());
        std::ranges::sort(files);
        std::vector<std::string> kept;
        for (const fs::path& file : files) kept.push_back(ReadFile(file).value_or(""));
        return kept;
    }

    /// Feeds the kept inputs, then mutants of them and of the files that the game made, to `read`, and checks after
    /// each that the game can be played on. `read` tells whether a reader took the input whole, which makes it a seed
    /// for later mutants. Unless it is set, the number of mutants keeps each test to seconds under the sanitizers.
    void Fuzz(const std::string& kind, std::vector<std::string> made, int usualInputs,
              const std::function<bool(const std::string&, bool wholeLoad)>& read, bool pictures = false) {
        const int inputs = Setting("TARNWICK_FUZZ_INPUTS", usualInputs);
        const int seed = Setting("TARNWICK_FUZZ_SEED", 1);
        const char* const lastFolder = std::getenv("TARNWICK_FUZZ_LAST");
        const std::vector<std::string> kept = Kept(kind);
        made.insert(made.end(), kept.begin(), kept.end());
        Mutator mutator(std::move(made), seed);
        const auto started = Clock::now();
        int taken = 0;
        for (int index = 0; index < std::ssize(kept) + inputs; ++index) {
            std::string input = index < std::ssize(kept) ? kept[index] : mutator.Next();
            if (pictures && index % 2 == 1) MendChunkChecksums(input);
            if (lastFolder) {
                ASSERT_FALSE(ReplaceFile(fs::path(lastFolder) / ("last-" + kind), input, Durability::Cached));
            }
            SCOPED_TRACE(fmt::format("{} input {} of seed {}", kind, index, seed));
            const auto begun = Clock::now();
            // A kept input goes both ways.
            const bool isKept = index < std::ssize(kept);
            if (isKept) read(input, true);
            const bool whole = read(input, !isKept && index % kWholeLoadEvery == kWholeLoadEvery - 1);
            if (whole) {
                ++taken;
                mutator.Keep(std::move(input));
            }
            ExpectPlayable();
            TakeWarnings();
            ASSERT_LT(Clock::now() - begun, kHang);
            if (HasFailure()) return;
            if (index % kReportEvery == kReportEvery - 1) {
                fmt::print("{}: {} inputs, {} read whole\n", kind, index + 1, taken);
                std::fflush(stdout);
            }
        }
        const auto seconds = std::chrono::duration<double>(Clock::now() - started).count();
        fmt::print("{}: {} inputs in {:.1f} s, {} of them read whole\n", kind, std::ssize(kept) + inputs, seconds,
                   taken);
    }

    /// Writes as the game does, but without waiting for the disk.
    static void PutFile(const std::string& name, std::string_view bytes) {
        ASSERT_FALSE(ReplaceFile(DataFolder().Root() / name, bytes, Durability::Cached));
    }

    /// The level goes on: a player who takes input, in a level with its grid, neither loading nor paused.
    void ExpectPlayable() {
        // A nudge to and fro, also so that the digger isn't sent home for standing idle.
        for (const float east : {1.0f, -1.0f}) {
            SetStick({east, 0});
            RunFrames();
        }
        SetStick({});
        ASSERT_TRUE(RunUntil([] { return !Loader::Instance()->loading; }));
        ASSERT_TRUE(LevelGrid::Instance());
        ASSERT_FALSE(PlayerManager::Instance()->activePlayers.empty());
        EXPECT_TRUE(RunUntil([] { return Player()->allowInput; }, 3));
        EXPECT_FALSE(PauseScreen::Instance()->paused);
        EXPECT_EQ(Time().Scale(), 1);
        const Vec3 place = Player()->Position();
        EXPECT_TRUE(std::isfinite(place.x) && std::isfinite(place.y) && std::isfinite(place.z));
    }

    /// The real load of the fuzzed level, as the elevator's arrival starts it.
    void LoadLevel() {
        bool loaded = false;
        const Referent waiting;
        Loader::OnLevelLoad.Subscribe(&waiting, [&] { loaded = true; });
        Loader::Instance()->LoadLevelWithoutSaving(kLevel);
        ASSERT_TRUE(RunUntil([&] { return loaded && !Loader::Instance()->loading; }));
        ASSERT_TRUE(RunUntil([] { return Lift() && !Lift()->inMotion && Player()->allowInput; }));
    }

    /// What every saved object in the level would write of itself now.
    static std::string SavedObjects() {
        LevelData record;
        for (const Ref<SaveWithLevel>& object : FindAll<SaveWithLevel>()) {
            if (!object->Object().IsDying()) record.levelObjects.push_back(object->ToLevelObject());
        }
        return ToJson(record);
    }
};

TEST_F(Fuzzing, GlobalRecords) {
    GlobalSave played;
    played.levelProgress = 5;
    played.cash = 300;
    played.journalNotes = {"FirstCamp"};
    played.newJournalNotes = {"FirstCamp"};
    played.itemFlags = {120805};
    played.sceneToLoadNext = kLevel;
    Fuzz("global", {ToJson(GlobalSave()), ToJson(played)}, 100, [&](const std::string& input, bool whole) {
        PutFile("globalSave", input);
        if (whole) {
            // Quit, and start again from the record: the title, then the scene that it names.
            NewWorld();
            Launch();
            Loader::Instance()->LoadLevelWithoutSaving(LiveSave().IsNewGame() ? "Lab" : "");
            EXPECT_TRUE(RunUntil([] { return !Loader::Instance()->loading; }, 20));
            EnterLevel(kLevel);
        } else {
            const Ref<PlayerManager> manager = PlayerManager::Instance();
            manager->globalSave = manager->LoadGlobalSave();
            if (manager->settingsManager) manager->settingsManager->ApplySavedSettings();
            // A player who joins takes the profile of the seat, and the pause screen shows the journal.
            manager->RemovePlayer(0);
            manager->AddPlayer(0);
            PauseScreen::Instance()->TogglePause();
            RunFrames(3);
            PauseScreen::Instance()->TogglePause();
        }
        const bool taken = !DataFolder().Exists("globalSave.unreadable-1");
        DataFolder().EraseAll();
        return taken;
    });
}

TEST_F(Fuzzing, LevelRecords) {
    std::vector<std::string> made;
    for (const std::string& name : Content().Names("text/LevelJSON", "Objects.json")) {
        made.push_back(Content().Read(fmt::format("text/LevelJSON/{}Objects.json", name)).value_or(""));
    }
    made.push_back(SavedObjects());
    Fuzz("level", made, 150, [&](const std::string& input, bool whole) {
        PutFile(fmt::format("{}Objects.json", kLevel), input);
        bool taken = false;
        if (whole) {
            LoadLevel();
            taken = !DataFolder().Exists(fmt::format("{}Objects.json.unreadable-1", kLevel));
        } else {
            const Ref<Loader> loader = Loader::Instance();
            const auto record = Saver::Instance()->LoadRecord<LevelData>(SaveType::LevelDataJSON, kLevel);
            taken = record.has_value();
            loader->RemoveSaveObjectsFromScene();
            RunFrames();
            if (record) {
                VersionAsInt(record->saveVersion);
                loader->SpawnLevelObjects(record->levelObjects);
            }
            RunFrames();
            SavedObjects();
        }
        DataFolder().EraseAll();
        return taken;
    });
}

TEST_F(Fuzzing, CargoFiles) {
    for (const char* cargo : {"GemLava", "SkullHorned", "Lamp"})
        Instantiate(Resources().Template(cargo), {Lift()->Position() + Vec3(0.5f, 0.5f, 0.3f)});
    RunFrames(5);
    Lift()->SaveElevatorObjects();
    const std::string aboard = DataFolder().Read(kCargoFile).value_or("");
    Fuzz("cargo", {aboard}, 150, [&](const std::string& input, bool whole) {
        Lift()->ClearElevator();
        RunFrames();
        PutFile(kCargoFile, input);
        const bool taken = Saver::Instance()->LoadRecord<LevelData>(SaveType::LevelDataJSON, "elevator").has_value();
        PutFile(kCargoFile, input);
        if (whole) {
            Loader::Instance()->elevatorDir = Loader::ElevatorDirection::down;
            LoadLevel();
        } else {
            Lift()->LoadElevatorObjects();
            Lift()->SetSpawnPositions();
            Player()->GoToSpawnPoint(PlayerManager::Instance()->GetSpawnPoint(Player()->playerID));
        }
        DataFolder().EraseAll();
        return taken;
    });
}

TEST_F(Fuzzing, ExtraData) {
    std::vector<std::string> made;
    for (const char* name : {"SkullHorned", "TailSpiked", "Support_Level1", "TrapSupport", "Bridge", "DraggableCrate",
                             "GemDoor", "GemColor", "RewardBox", "Runestone", "SweepyDirt", "ItemDrop",
                             "Discover Zones", "Crawler Monster", "Lavamander", "Mushroom", "Lamp", "Barrel"}) {
        const Ref<SceneObject> object = Instantiate(Resources().Template(name), {Cell(4, 2)});
        RunFrames(2);
        // Some, such as a drop, go as soon as they have done their work.
        if (!object) continue;
        if (const Ref<SaveWithLevel> saved = object->Get<SaveWithLevel>()) {
            made.push_back(fmt::format("{}\n{}", name, saved->GetExtraData()));
        }
        object->Destroy();
    }
    RunFrames();
    const std::string place = SaveTransform{.position = Cell(4, 2)}.ToText();
    Fuzz("extra", made, 300, [&](const std::string& input, bool) {
        const size_t lineEnd = input.find('\n');
        const std::string asset = input.substr(0, lineEnd);
        const std::string extra = lineEnd == std::string::npos ? "" : input.substr(lineEnd + 1);
        Loader::Instance()->SpawnLevelObjects({{asset, place, extra}});
        RunFrames(2);
        SavedObjects();
        Loader::Instance()->RemoveSaveObjectsFromScene();
        RunFrames();
        // Those that reach an object are worth growing from.
        return Resources().Template(asset) != nullptr;
    });
}

TEST_F(Fuzzing, GridImages) {
    std::vector<std::string> made;
    for (const std::string& name : Content().Names("textures/LevelJSON", "Grid.png")) {
        made.push_back(Content().Read(fmt::format("textures/LevelJSON/{}Grid.png", name)).value_or(""));
    }
    const Image shipped = LevelGrid::Instance()->GetGridTexture();
    made.push_back(shipped.EncodePng(Channels::Rgb));
    Fuzz(
        "grid", made, 60,
        [&](const std::string& input, bool whole) {
            PutFile(fmt::format("{}Grid.png", kLevel), input);
            if (whole) {
                LoadLevel();
            } else {
                LevelGrid::Instance()->SetGridTexture(Loader::Instance()->GetLevelGridTexture(kLevel));
                RunFrames();
                LevelGrid::Instance()->GetGridTexture().EncodePng(Channels::Rgb);
                LevelGrid::Instance()->SetGridTexture(shipped);
            }
            const bool taken = !DataFolder().Exists(fmt::format("{}Grid.png.unreadable-1", kLevel));
            DataFolder().EraseAll();
            return taken;
        },
        true);
}

}  // namespace
}  // namespace Tarnwick
