// One digger alone and penniless in the last levels of the mushroom caves: the three doors of one goal, and the door
// under the loose roofs, each opened with the stick and the buttons alone. The walker cannot yet take hold of a big
// fossil, so the giant of the spore field is left to a crew.

#include "engine/widgets/selection.h"
#include "game/fossils/schematic_door.h"
#include "game/grid/cave_in_zone.h"
#include "game/grid/level_grid.h"
#include "game/items/elevator.h"
#include "support/door_opener.h"

namespace Tarnwick {
namespace {

class MushroomDepths : public GameTest {
protected:
    /// Fills every door of the level, and rides the elevator up to the map.
    void OpenEveryDoorAndLeave() {
        LiveSave().cash = 0;
        const std::vector<Ref<SchematicDoor>> doors = FindAll<SchematicDoor>();
        ASSERT_FALSE(doors.empty());
        for (const Ref<SchematicDoor>& door : doors) {
            opener.workplace = door->Position() - kForward * 5.0f;
            opener.reach = 26;  // The spare pieces lie across the cave.
            ASSERT_TRUE(opener.Open(door));
        }
        ASSERT_TRUE(explorer.GoTo(Loader::Instance()->GetElevatorPosition() + Vec3(-0.8f, 0, -0.3f)));
        Hold("Special", 1.5f);
        const auto onTheMap = [] {
            const Ref<SceneObject> selected = Selection().Selected();
            return selected && selected->IsActive() && selected->name == "Depth";
        };
        EXPECT_TRUE(RunUntil(onTheMap, 20));
    }

    Explorer explorer{*this};
    DoorOpener opener{*this, explorer};
};

TEST_F(MushroomDepths, TheThreeChambersEachOpenAndTogetherFreeTheElevator) {
    EnterLevel("18Mushroom");
    OpenEveryDoorAndLeave();
}

TEST_F(MushroomDepths, TheWaderDoorOpensBesideTheLooseRoofs) {
    EnterLevel("19Mushroom");
    OpenEveryDoorAndLeave();
}

TEST_F(MushroomDepths, TheGalleryRoofsBringEachOtherDownAsFarAsTheIdolsPocket) {
    EnterLevel("19Mushroom");
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    const auto kindAt = [&](int x, int y) { return grid->GetTileNameAt(x, y); };
    // The floor that each roof of the gallery shares with the next, the idol's pocket and the coins by the camp.
    const std::vector<Int2> shared{{34, 21}, {35, 21}, {36, 25}, {37, 25}};
    for (const Int2& cell : shared) ASSERT_EQ(kindAt(cell.x, cell.y), TileName::Ground);
    // A start on the last roof, which only the others can bring down.
    grid->DestroyTile(grid->GetTileAt(38, 27));
    RunFrames(2);
    ASSERT_EQ(kindAt(38, 27), TileName::Ground);

    On<CaveInZone>("CaveIn 2")->ForceCaveIn();  // the roof at the mouth of the gallery
    RunSeconds(20);

    for (const Int2& cell : shared) EXPECT_NE(kindAt(cell.x, cell.y), TileName::Ground) << cell.x << " " << cell.y;
    EXPECT_NE(kindAt(38, 27), TileName::Ground);
    EXPECT_EQ(kindAt(39, 29), TileName::Ground);
    EXPECT_EQ(kindAt(10, 20), TileName::Ground);
}

}  // namespace
}  // namespace Tarnwick
