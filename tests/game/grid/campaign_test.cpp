#include <set>

#include "game/core/level_set.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/multi_schematic_goal.h"
#include "game/fossils/schematic_door.h"
#include "game/fossils/schematic_door_template.h"
#include "game/grid/level_grid.h"
#include "game/items/elevator.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using Cells = std::set<std::pair<int, int>>;

std::pair<int, int> CellOf(Vec3 point) {
    return {RoundToInt(point.x), RoundToInt(point.z)};
}

/// Where a piece can be dragged from the elevator once the way is dug, with every bridge broken.
Cells SolidGroundRound(Vec3 elevator) {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    Cells reached;
    std::vector open{CellOf(elevator - kForward * 2.0f)};
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        const bool solid = grid->IsDirt(x, y) || grid->GetTileNameAt(x, y) == TileName::Ground;
        if (solid && reached.insert({x, y}).second)
            open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return reached;
}

class CampaignTest : public GameTest {
public:
    /// Digs out the whole level, and counts the pieces that then lie on this ground.
    std::map<std::string, int> DigUp(const Cells& ground) {
        const Ref<LevelGrid> grid = LevelGrid::Instance();
        for (const auto& [x, y] : ground) {
            if (grid->IsDirt(x, y)) grid->DestroyTile(grid->GetTileAt(x, y));
        }
        RunFrames(2);
        std::map<std::string, int> finds;
        for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
            finds[piece->Name()] += ground.contains(CellOf(piece->Position()));
        }
        return finds;
    }
};

TEST_F(CampaignTest, EveryLevelCanBeFinishedWithPiecesToSpare) {
    Launch();
    const std::vector<std::string> levels = Loader::Instance()->levelSet->ChooseAllLevels();
    for (const std::string& level : levels) {
        SCOPED_TRACE(level);
        EnterLevel(level, 4);
        const Vec3 elevator = Loader::Instance()->GetElevator()->Position();
        EXPECT_THAT(Loader::Instance()->levelSet->GetOffsetForLevel(level), IsNear(elevator, 0.01f));

        const Cells ground = SolidGroundRound(elevator);
        std::map<std::string, int> finds = DigUp(ground);
        bool leadsOn = false;
        for (const Ref<SchematicDoor>& door : FindAll<SchematicDoor>()) {
            leadsOn |= door->unlockNextLevel;
            size_t useful = 0;
            for (const Ref<SchematicDoorTemplate>& outline : door->templates) {
                EXPECT_TRUE(ground.contains(CellOf(outline->Position())));
                const int found = finds[outline->desiredPiece->Name()];
                EXPECT_GT(found, 0) << outline->desiredPiece->Name();
                useful += found;
            }
            EXPECT_GE(useful, 2 * door->templates.size());
        }
        for (const Ref<MultiSchematicGoal>& goal : FindAll<MultiSchematicGoal>()) leadsOn |= goal->unlockNextLevel;
        EXPECT_EQ(leadsOn, level != levels.front() && level != levels.back());
    }
}

TEST_F(CampaignTest, DressingKeepsOffTheFloorAndYieldsToALevelsOwnLegend) {
    Play({"#######", "#1.P.C#", "#######"}, "dressing: DigSite legend { C { scene: Tent } }");

    EXPECT_TRUE(Object("LanternPost 23 21"));
    EXPECT_TRUE(Object("Tent 25 21"));
    const auto ornaments = Object("Wall Tops")->Children();
    EXPECT_GT(ornaments.size(), 10);
    for (const Ref<SceneObject>& ornament : ornaments) {
        const Vec3 place = WithY(ornament->Position(), 0);
        EXPECT_GT(Distance(place, glm::clamp(place, Cell(1, 1), Cell(5, 1))), 1.5f);
    }
}

}  // namespace
}  // namespace Tarnwick
