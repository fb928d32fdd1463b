/*
 * Plays one map in each cave world and checks that everything in it comes from that world's own
 * kind. A level is defined from a row of kCaves and entered; then its music, profile, dressing,
 * pit and tile sets are compared with that row. Last, the roof is brought down, and what falls
 * must belong to the world too.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_profile.h"
#include "game/core/world_config.h"
#include "game/grid/sweepy_dirt.h"
#include "game/grid/tile_basic.h"
#include "game/grid/tile_set.h"
#include "roof_test.h"

namespace Tarnwick {
namespace {

using testing::Contains;
using testing::IsEmpty;

// One world and what its level is expected to show. A new world needs just another row in kCaves.
struct Cave {
    std::string world;
    std::string music;
    std::string profile;
    std::string lamp;    ///< A light of the world's dressing.
    bool molten;         ///< Its pits glow with lava.
    std::string litter;  ///< The dressing's other characters for the floor, which must all bake.
};

// The litter fills the top row between two walls, so it must be 12 characters long to match the
// other rows of 14; dots fill up what a world does not use.
const Cave kCaves[] = {
    {"Mushroom", "event:/Music/Mushroom", "PP Mushroom", "GiantShroom", false, "IOD~.,:;mng."},
    {"Lava", "event:/Music/Lava", "PP Lava", "MagmaVent", true, "IO~.,:;g...."},
};

using WorldsTest = RoofTest;

TEST_F(WorldsTest, EachCaveDigsFallsSoundsAndIsDressedInItsOwnKind) {
    for (const Cave& cave : kCaves) {
        SCOPED_TRACE(cave.world);
        const std::string level = "Test" + cave.world;
        DefineLevel(level, fmt::format(R"(world: {0} dressing: {0} version: 1.0000.00.01 origin: [20 20]
            caveIns: [[25 20 27 21]]
            map: ["#{1}#" "#L#R#*#<##>###" "1shr.........#" "o+.Pd........#" "##############"])",
                                       cave.world, cave.litter));
        // Empties the list, so the music found afterwards was started by this level and not by the
        // one before.
        TakeSounds();
        EnterLevel(level);
        // Each character of the litter has to bake and load without an error, which is all that is
        // asked of most of them.
        EXPECT_THAT(TakeErrors(), IsEmpty());

        const Ref<WorldConfig> config = FindFirst<WorldConfig>();
        EXPECT_EQ(config->Get<SoundEmitter>()->event, cave.music);
        EXPECT_THAT(TakeSounds(), Contains(cave.music));
        ASSERT_TRUE(config->profile);
        EXPECT_EQ(config->profile->name, cave.profile);
        // Dressing is named after its kind and its grid cell: the P in column 3 of row 1 is at 23
        // 21.
        EXPECT_TRUE(Object(cave.lamp + " 23 21"));
        EXPECT_TRUE(FindFirst<SweepyDirt>()) << "the dressing's dirt";
        EXPECT_FALSE(Object("Wall Tops")->Children().empty());

        const auto pit = LevelGrid::Instance()->GetTileAt(Cell(0, 1));
        ASSERT_TRUE(pit && !pit->myTileMeshes.empty());
        // Black is also what GetColor falls back on, so a material without _Molten counts as not
        // molten.
        const Color depths = pit->myTileMeshes.front()->GetMaterial()->properties.GetColor("_Molten", kBlack);
        EXPECT_EQ(depths != kBlack, cave.molten);
        // Column 0 is the open pit and column 1 the platform over one; both must share the grid's
        // single pit material.
        for (const float column : {0, 1}) {
            for (const Ref<MeshRenderer>& part : LevelGrid::Instance()->GetTileAt(Cell(column, 1))->myTileMeshes) {
                EXPECT_EQ(part->GetMaterial(), LevelGrid::Instance()->GetPitMaterial()) << "the pit and its cover";
            }
        }

        // Edges go by durability, so it must rise from the floor to the wall.
        float weaker = 0;
        for (const auto& [column, row, kind] :
             {std::tuple{1, 2, "Soft"}, {2, 2, "Hard"}, {3, 2, "Rock"}, {4, 3, "Wall"}}) {
            const auto tile = LevelGrid::Instance()->GetTileAt(Cell(column, row));
            ASSERT_TRUE(tile && tile->myTileSet) << kind;
            EXPECT_EQ(tile->myTileSet->name, cave.world + kind + "Set");
            EXPECT_GT(tile->myTileSet->durability, weaker) << kind;
            weaker = tile->myTileSet->durability;
        }

        // Allows all three kinds to fall, so the names checked below are not limited to one tile
        // set. It must be set before the cave-in starts.
        Zone()->tileTypes = {TileName::Soft, TileName::Hard, TileName::Rock};
        Zone()->ForceCaveIn();
        RunUntilTheDustSettles();
        int fallen = 0;
        for (int column = 5; column <= 7; ++column) {
            for (int row = 0; row <= 1; ++row) {
                const auto tile = LevelGrid::Instance()->GetTileAt(Cell(column, row));
                // Cells that stayed bare and the wall in row 0 are passed over. The count makes
                // sure that at least one fallen tile was really checked.
                if (!tile || !LevelGrid::Instance()->IsDirt(tile->x, tile->y)) continue;
                EXPECT_TRUE(tile->myTileSet->name.starts_with(cave.world)) << tile->myTileSet->name;
                ++fallen;
            }
        }
        EXPECT_GT(fallen, 0);
    }
}

}  // namespace
}  // namespace Tarnwick
