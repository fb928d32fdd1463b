/*
 * Checks the loader's services: naming a scene's world, holding gravity, fading sound, colouring
 * the load screen and changing scenes. The name test needs no game; the others launch one and work
 * on the single Loader instance, whose effects they read from physics, the sound buses and the
 * live save.
 */
#include "game/core/loader.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "game/core/global_save.h"
#include "game/core/level_set.h"
#include "game/core/sound_buses.h"
#include "game/core/start_up.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

// The two functions differ on names that are no level: StringToWorldType still gives a world,
// DigSite if nothing matches, while WorldOfLevel gives none. Case doesn't matter, as 14MUSHROOM
// shows.
TEST(LoaderTest, ScenesAndLevelsNameTheirWorlds) {
    struct Case {
        std::string_view name;
        World scene;
        std::optional<World> level;
    };
    const Case cases[] = {
        {"Lab", World::Lab, World::Lab},
        {"Map", World::Lab, std::nullopt},
        {"xxSTARTxx", World::Lab, std::nullopt},
        {"Credits", World::DigSite, std::nullopt},
        {"", World::DigSite, std::nullopt},
        {"01DigSite", World::DigSite, World::DigSite},
        {"DeepDig", World::DigSite, World::DigSite},
        {"14MUSHROOM", World::Mushroom, World::Mushroom},
        {"21Lava", World::Lava, World::Lava},
        {"29Final", World::Abyss, World::Abyss},
        // The first clue found wins, so a lab's name outweighs a world's.
        {"LavaLab", World::Lab, World::Lab},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Loader::StringToWorldType(c.name), c.scene) << c.name;
        EXPECT_EQ(Loader::WorldOfLevel(c.name), c.level) << c.name;
    }
}

class LoaderServicesTest : public GameTest {
protected:
    void SetUp() override { Launch(); }
};

TEST_F(LoaderServicesTest, AFreezeTwiceStillGivesBackTheGravityThatHeldBefore) {
    Loader& loader = *Loader::Instance();
    Physics().SetGravity({0, -20, 0});
    loader.SetGravity(false);
    // The second freeze finds gravity already at zero. If it stored that as the value to give
    // back, nothing would ever fall again.
    loader.SetGravity(false);
    EXPECT_EQ(Physics().Gravity(), Vec3(0));
    loader.SetGravity(true);
    EXPECT_EQ(Physics().Gravity(), Vec3(0, -20, 0));
}

TEST_F(LoaderServicesTest, FadesRunInRealTimeAndEndExactlyWhereTheyAim) {
    Loader& loader = *Loader::Instance();
    LiveSave().sfxVolume = 0.8f;
    const float music = Sound().BusVolume(kMusicBus);
    // Game time stands still from here on, so a fade that counted scaled time would never move.
    Time().SetScale(0);

    loader.FadeVolume(false);
    // Halfway through a fade of about half a second, 0.8 has sunk to 0.4. The waits of 0.6 s
    // further down outlast a whole fade, so the end values are compared exactly.
    RunSeconds(0.25f);
    for (const std::string_view bus : {kSfxBus, kUiBus}) EXPECT_NEAR(Sound().BusVolume(bus), 0.4f, 0.05f) << bus;
    // A fade in cuts the fade out short and starts from silence.
    loader.FadeVolume(true);
    RunFrames(2);
    EXPECT_LT(Sound().BusVolume(kSfxBus), 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(Sound().BusVolume(kSfxBus), 0.8f);
    loader.FadeVolume(false);
    RunSeconds(0.6f);
    EXPECT_EQ(Sound().BusVolume(kUiBus), 0);
    EXPECT_EQ(Sound().BusVolume(kMusicBus), music);
}

TEST_F(LoaderServicesTest, TheLoadScreenTakesALevelsColoursButKeepsThemForTheMap) {
    Loader& loader = *Loader::Instance();
    const std::string level = loader.levelSet->worlds.at(1).levels.at(0).possibleLevels.at(0);
    const Color colour = loader.levelSet->GetLoaderColorForLevel(level);
    // The comparisons below mean little for a level whose colour is plain black.
    ASSERT_NE(colour, kBlack);

    loader.SetNextLevel(level);
    loader.SetLoadScreen(true);
    EXPECT_TRUE(loader.loading);
    EXPECT_EQ(loader.loadScreenColor, colour);
    loader.SetNextLevel("Map");
    loader.SetLoadScreen(true);
    EXPECT_EQ(loader.loadScreenColor, colour);
    loader.SetLoadScreen(false);
    EXPECT_FALSE(loader.loading);
}

TEST_F(LoaderServicesTest, ALoadAskedForWhileAnotherRunsIsRefusedAndChangesNothing) {
    Loader& loader = *Loader::Instance();
    const std::string level = loader.levelSet->worlds.at(1).levels.at(0).possibleLevels.at(0);
    loader.LoadLevelWithoutSaving(level);
    RunFrames();
    ASSERT_TRUE(loader.loading);
    const Vec3 gravity = Physics().Gravity();
    // Empties the list, so that the two warnings counted below come from the two refused calls.
    TakeWarnings();

    // Elsewhere, and wherever the players were last.
    for (const std::string other : {"Lab", ""}) {
        loader.LoadLevelWithoutSaving(other);
        // The running load still relies on this name and on the gravity it has set, so a refusal
        // must come before either is touched.
        EXPECT_EQ(LiveSave().sceneToLoadNext, level) << other;
        EXPECT_EQ(Physics().Gravity(), gravity) << other;
    }
    EXPECT_THAT(TakeWarnings(), testing::Contains(testing::HasSubstr("already loading")).Times(2));
    ASSERT_TRUE(RunUntil([&] { return !loader.loading; }));
    EXPECT_EQ(Scenes().Active()->Name(), level);
}

TEST_F(LoaderServicesTest, ThePlatformManagerMadeAtTheTitleLastsTheRunAndStaysAlone) {
    ASSERT_EQ(FindAll<AndroPlatformManager>().size(), 1u);
    // A Ref turns false when its object is destroyed. Counting one manager at the end isn't
    // enough, as it could be a new one; this shows that the first has lived through both scene
    // changes.
    const Ref<AndroPlatformManager> made = FindFirst<AndroPlatformManager>();
    EnterLevel("Lab");
    EnterLevel(Loader::Instance()->levelSet->worlds.at(1).levels.at(0).possibleLevels.at(0));
    EXPECT_EQ(FindAll<AndroPlatformManager>().size(), 1u);
    EXPECT_TRUE(made);
}

}  // namespace
}  // namespace Tarnwick
