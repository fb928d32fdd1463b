/*
 * Checks what pits do to the things above them, and how platforms and bridges that cover a pit
 * give way. Each test lays a single row of tiles, acts on it, lets time run and then reads the row
 * back or looks at colliders and positions. Falling things are balls from DropBall, whose Faller
 * keeps the count of falls.
 */
#include "engine/render/mesh_renderer.h"
#include "game/grid/grid_test.h"
#include "game/grid/tile_pit.h"
#include "game/grid/tile_pit_platform.h"
#include "game/items/bridge.h"

namespace Tarnwick {
namespace {

using PitTest = GridTest;

// Counts the calls instead of noting just that one came, so a pit that swallowed the same ball
// twice would show.
struct Faller : Component, ICanFall {
    void OnFall() override { ++falls; }

    int falls = 0;
};

/// Lets a ball fall on the place; its collider is on a child.
Ref<Faller> DropBall(Vec3 place, bool isTrigger = false) {
    const Ref<SceneObject> ball = SceneObject::Create("Ball");
    ball->SetPosition(place + kUp);
    ball->Add<Rigidbody>();
    // The Rigidbody and the Faller are on the parent, so a pit has to get from the collider it
    // meets to the object that owns it. The radius is also the height at which the centre of a
    // resting ball ends up, 0.2.
    SceneObject::Create("Skin", ball)->Add<SphereCollider>([&](SphereCollider& skin) {
        skin.SetRadius(0.2f);
        skin.SetTrigger(isTrigger);
    });
    return ball->Add<Faller>();
}

TEST_F(PitTest, SwallowsSolidThingsOnlyWhileArmedAndUncovered) {
    Lay({".o.o.=+"});
    const auto solid = DropBall(Cell(1, 0));
    const auto sensor = DropBall(Cell(3, 0), true);
    const auto onBridge = DropBall(Cell(5, 0));
    const auto onPlatform = DropBall(Cell(6, 0));
    RunSeconds(1.5f);
    Grid().armPits = false;
    // Falls on the same pit as the first ball, so armPits is all that differs.
    const auto late = DropBall(Cell(1, 0));
    RunSeconds(1.5f);

    EXPECT_EQ(solid->falls, 1);
    for (const auto& spared : {sensor, onBridge, onPlatform, late}) EXPECT_EQ(spared->falls, 0);
    EXPECT_NEAR(onBridge->Position().y, 0.2f, 0.05f);
    EXPECT_NEAR(onPlatform->Position().y, 0.2f, 0.05f);
}

TEST_F(PitTest, HasWallsTowardsTheGroundButNotTowardsOtherPits) {
    Lay({".oo."});
    // Index 1 is the side towards column 2, another pit, and index 3 the side towards column 0,
    // which is ground.
    const auto& walls = Tile(1, 0)->Get<TilePit>()->sideColliders;
    EXPECT_FALSE(walls[1]->IsEnabled());
    ASSERT_TRUE(walls[3]->IsEnabled());
    // The wall stands beneath the ground and not inside the pit: it is 0.5 thick and ends at the
    // border between columns 0 and 1.
    EXPECT_THAT(walls[3]->WorldBounds().max, IsNear(Cell(0.5f, 0.5f), 0.01f));
    EXPECT_THAT(walls[3]->WorldBounds().Size(), IsNear(Vec3(0.5f, 2, 1), 0.01f));
}

TEST_F(PitTest, APlatformGivesWayWhenItsHealthIsGone) {
    Lay({"++"});
    Tile<TilePitPlatform>(0, 0)->OnDamage(0.5f, {});
    EXPECT_EQ(Row(0, 2), "++");
    Tile<TilePitPlatform>(0, 0)->OnDamage(0.5f, {});
    EXPECT_EQ(Row(0, 2), "o+");
}

TEST_F(PitTest, ABridgeFallsCellByCellFromWhereItBrokeAndSparesOthers) {
    Lay({".====.==."});
    const auto hit = Tile<Bridge>(3, 0);
    // Fetched before the break, because the tile turns into a pit at once while its visuals stay
    // to sink and are removed later.
    const Ref<SceneObject> wreck = hit->bridgeVisuals;
    EXPECT_FALSE(hit->OnDamage(0.5f, {}));
    TakeSounds();
    EXPECT_TRUE(hit->OnDamage(0.5f, {}));

    std::vector<std::string> stages;
    // The row is read before the first frame runs, so the broken cell counts as a stage of its
    // own. From column 3 the fall goes on to 2 and 1, then to 4.
    for (int frame = 0; frame < 20; ++frame, RunFrames()) AddUnique(stages, Row(0, 9));
    EXPECT_THAT(stages, testing::ElementsAre(".==o=.==.", ".=oo=.==.", ".ooo=.==.", ".oooo.==."));
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Bridge_Destroy"), 4);
    EXPECT_LT(wreck->Child(0)->Position().y, -0.1f);
    RunSeconds(0.8f);
    EXPECT_FALSE(wreck);
}

TEST_F(PitTest, ABridgeCellWaitsItsTurnAndUnrollsFromTheNearBank) {
    Lay({"o"});
    const auto bridge = Place(TileName::Bridge, 0, 0).As<Bridge>();
    // With 3 as its place in the line, the cell is still hidden after 0.55 s. At 0.7 s it reaches
    // from its northern edge to about its middle, and at 0.9 s to its southern edge.
    bridge->Configure(Direction::South, 3);
    RunSeconds(0.55f);
    EXPECT_FALSE(bridge->bridgeRenderer->IsEnabled());
    RunSeconds(0.15f);
    EXPECT_NEAR(bridge->bridgeRenderer->WorldBounds().max.z, Cell(0, 0.5f).z, 0.05f);
    EXPECT_NEAR(bridge->bridgeRenderer->WorldBounds().min.z, Cell(0, 0).z, 0.15f);
    RunSeconds(0.2f);
    EXPECT_NEAR(bridge->bridgeRenderer->WorldBounds().min.z, Cell(0, -0.5f).z, 0.05f);
}

}  // namespace
}  // namespace Tarnwick
