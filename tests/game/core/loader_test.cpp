#include "game/core/loader.h"

#include "support/game_test.h"

namespace Tarnwick {
namespace {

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

}  // namespace
}  // namespace Tarnwick
