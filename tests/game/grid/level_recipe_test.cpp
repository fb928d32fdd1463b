/*
 * Bakes small levels written as text and checks what comes out of them. One test lays a map and
 * looks at the tiles and objects that then stand in the level. The others go through BakeCave,
 * which runs the recipe over sources held in memory and returns the outputs by name, so that a
 * level's record can be parsed back from its JSON. Bad input has to surface as a Bake::Mistake
 * whose message carries the line.
 */
#include "bake/recipe.h"
#include "engine/base/record.h"
#include "game/camera/discover_data.h"
#include "game/core/world_config.h"
#include "game/grid/grid_test.h"
#include "game/grid/sweepy_dirt.h"
#include "game/items/bridge.h"
#include "game/players/spawn_point.h"

namespace Tarnwick {
namespace {

using LevelRecipeTest = GridTest;

std::map<std::string, std::string> BakeCave(const std::string& text) {
    Bake::Sources sources;
    for (const auto& [name, bytes] : std::map<std::string, std::string>{
             {"Cave.level", "world: Bare\n" + text},
             {"BareWorld.template", ""},
             {"Discover Zones.template", ""},
             {"Note.template", "Trigger { noteName: First }"},
             {"Desk.template", "/Drawer { base: Note }"},
         }) {
        sources.files[name] = {name, bytes};
    }
    Bake::Job job(sources, "Cave.level");
    Bake::Recipe::For("Cave.level")->bake(job);
    return job.Outputs();
}

TEST_F(LevelRecipeTest, AMapBecomesTilesObjectsAndCameraBounds) {
    Lay({"#######",  //
         "#2.d|=#",  //
         "#shro+#"},
        "legend { d { saved: SweepyDirt yaw: 90 offset: [0.25 0 0] data { currentDirtiness: 1 dirtiness: 2 } } }");
    // Row 1 is the northern one of the two. The spawn point and the legend's d leave plain floor
    // beneath them, and both bridge signs read back as =, so only myDirection tells them apart.
    EXPECT_EQ(Row(1, 7) + Row(0, 7), "#...==##shro+#");
    EXPECT_EQ(Tile<Bridge>(4, 1)->myDirection, Direction::North);
    EXPECT_EQ(Tile<Bridge>(5, 1)->myDirection, Direction::East);
    // The map's digits count from 1 but playerID from 0, so the 2 becomes 1.
    EXPECT_EQ(FindFirst<SpawnPoint>()->playerID, 1);
    EXPECT_EQ(FindFirst<SpawnPoint>()->Position(), Cell(1, 1));
    // The camera stops short of the southernmost row, but no further north than the northernmost.
    EXPECT_EQ(FindFirst<WorldConfig>()->GetCameraBounds(), Vec4(21, 25, 21, 21));

    const Ref<SweepyDirt> dirt = FindFirst<SweepyDirt>();
    EXPECT_EQ(dirt->Position(), Cell(3.25f, 1));
    EXPECT_THAT(dirt->Object().Forward(), IsNear(kRight, 0.01f));
    EXPECT_EQ(dirt->currentDirtiness, 1);
}

TEST_F(LevelRecipeTest, TheRecordCountsNotesAndKnowsWhatThereIsToExplore) {
    const auto files = BakeCave(R"(version: 1.2026.01.02  origin: [10 20]  discover: true
        legend { n { scene: Desk } }  saved: [{ template: Note }]  scene { /Loose { base: Note } }
        map: ["...................." "...................." "ssssssssssssssssssss" "n.roooooooooooooss##"])");
    const auto record = FromJson<LevelData>(files.at("text/LevelJSON/CaveObjects.json"));
    EXPECT_EQ(record->saveVersion, "1.2026.01.02");
    // One note is in the drawer of the desk at n, one in the saved list and one loose in the
    // scene: 1 + 1 + 1.
    EXPECT_EQ(record->undiscoveredNotes, 3);

    std::vector<Vec3> zones = DiscoverData::Parse(record->levelObjects.at(0).detailedData)->zones;
    std::erase_if(zones, [](Vec3 zone) { return DiscoverData::StatusOf(zone) == ZoneStatus::OffLimits; });
    EXPECT_THAT(zones, testing::ElementsAre(Vec3(1, 2, 0)));
}

TEST_F(LevelRecipeTest, MistakesAreToldWithTheirLine) {
    const std::string head = "version: 1.2026.01.02 origin: [5 5]\n";
    const std::pair<std::string, std::string> cases[] = {
        {"version: first map: [\"#\"]", ":2: A level needs a version"},
        {head + "map: [\"..\"\n\".\"]", ":4: The rows of a map are texts of one length."},
        {head + "map: [\".x\"]", ":3: The legend has no 'x'."},
        {head + "map: [\".\"] legend { s {} }", ":3: 's' already has a meaning."},
        {head + "map: [\"" + std::string(45, '.') + "\"]", ":3: The grid's outermost cells must be wall."},
        {head + "map: [\"" + std::string(46, '#') + "\"]", ":3: This row leaves the grid"},
        {head + "map: [\".\"]\nsaved: [{ template: Ghost }]", ":4: There is no file 'Ghost.template'."},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT([&] { BakeCave(mistake.first); },
                    testing::ThrowsMessage<Bake::Mistake>(testing::HasSubstr(mistake.second)));
    }
}

}  // namespace
}  // namespace Tarnwick
