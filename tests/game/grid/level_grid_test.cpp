/*
 * Exercises the level grid directly, on levels without players: finding and placing tiles, digging
 * them out, the meshes and cracks they show, the solid ground, and saving and loading. Tests lay a
 * short map, change it through Grid, Place, Break or OnDig, and read the result back as text with
 * Row. The full grid is 50 by 50 and the map sits in it from cell (20, 20), with wall beyond its
 * edge. A tile that breaks is replaced by another, so a Ref taken earlier may go empty.
 */
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/grid/grid_test.h"
#include "game/grid/sweepy_dirt.h"
#include "game/grid/tile_dynamic_swaps.h"
#include "game/items/bridge.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST_F(GridTest, PointsRoundToTheEvenCellAndNothingLiesOutside) {
    Lay({"s."});
    // Halves go to the even neighbour, 2.5 to 2 and 3.5 to 4, and the height of 7 plays no part.
    EXPECT_EQ(Grid().PositionToGridCoord({2.5f, 7, 3.5f}), Vec2(2, 4));
    // Here the fraction is dropped instead: rounding would give cell (21, 21), not the soft tile
    // at (20, 20).
    EXPECT_EQ(Grid().GetTileAt(Vec2(20.9f, 20.9f)), Tile(0, 0));
    Grid().PlaceTileAt(TileName::Rock, 12.5f, 7.5f);
    EXPECT_EQ(Grid().GetTileNameAt(12, 8), TileName::Rock);
    for (const Int2& cell : {Int2(-1, 0), Int2(50, 0), Int2(0, 50)}) {
        EXPECT_EQ(Grid().GetTileNameAt(cell.x, cell.y), TileName::Null);
        EXPECT_TRUE(Grid().IsPositionWalkable(Vec3(cell.x, 0, cell.y)));
        EXPECT_FALSE(Grid().PlaceTileAt(TileName::Soft, cell.x, cell.y));
    }
    EXPECT_FALSE(Place(TileName::Custom5, 0, 0));
    EXPECT_EQ(Row(0, 3), "s.#");
}

TEST_F(GridTest, EachKindTakesItsNumberOfBlowsAndLeavesFloor) {
    Lay({"#.shro"});
    EXPECT_EQ(Tile(0, 0)->OnDig(1), DigResult::Bounce);
    EXPECT_EQ(Tile(1, 0)->OnDig(1), DigResult::CannotDig);
    std::string story;
    Grid().OnTileDamaged.Subscribe(this, [&] { story += "hit "; });
    Grid().OnTileDestroyed.Subscribe(this, [&](Ref<TileBasic> tile) {
        // Subscribers are told while the tile is still listed and still counts as dirt, so they
        // can ask the grid about it.
        EXPECT_TRUE(Contains(Grid().breakableTiles, tile) && Grid().IsDirt(tile->x, tile->y));
        story += "broken, ";
    });
    for (const int column : {2, 3, 4}) {
        const Ref<TileBasic> tile = Tile(column, 0);
        // A blow of no strength succeeds but does no damage, and the story below has no "hit" for
        // it.
        EXPECT_EQ(tile->OnDig(0), DigResult::DigSuccess);
        Sound().TakeRecord();
        while (tile->OnDig(1) == DigResult::DigSuccess) continue;
        const SoundCue last = Sound().TakeRecord().back();
        EXPECT_EQ(last.path, "event:/SFX/Dig_PickaxeBreak");
        EXPECT_EQ(last.Parameter("TileType"), column - 2);
    }
    // Soft soil breaks on the first blow, hard on the second and rock on the fourth. The last blow
    // reports only the break.
    EXPECT_EQ(story, "broken, hit broken, hit hit hit broken, ");
    EXPECT_EQ(Row(0, 6), "#....o");
    EXPECT_THAT(Grid().breakableTiles, IsEmpty());
    EXPECT_EQ(Grid().walkableTiles.size(), 4u);
    // The sphere's lowest point is 0.1 above the floor, so only a collider left behind by the
    // broken tile could touch it.
    EXPECT_THAT(Physics().OverlapSphere(Cell(3, 0) + kUp * 0.4f, 0.3f), IsEmpty());

    EXPECT_TRUE(Scenes().FindObject("RockBreak(Clone)"));
    RunSeconds(3.1f);
    EXPECT_FALSE(Scenes().FindObject("RockBreak(Clone)"));
}

TEST_F(GridTest, PlacingIsSilentAndSparesAnEqualTileUnlessForced) {
    Lay({"rs"});
    Grid().OnTileDestroyed.Subscribe(this, [] { ADD_FAILURE(); });
    const Ref<TileBasic> rock = Tile(0, 0);
    // The blow leaves a mark on this rock, which tells it apart from the fresh one that is forced
    // in later.
    rock->OnDig(1);
    EXPECT_EQ(Place(TileName::Rock, 0, 0), rock);
    // A last argument of true replaces even an equal tile, while a number puts the change off by
    // that many seconds: column 1 is still soft after 0.4 and hard after 0.6.
    Grid().PlaceTileAt(Grid().NameToTile(TileName::Rock), rock->x, rock->y, true);
    Grid().PlaceTileAt(Grid().NameToTile(TileName::Hard), rock->x + 1, rock->y, 0.5f);
    RunSeconds(0.4f);
    EXPECT_FALSE(rock);
    EXPECT_EQ(Tile(0, 0)->durability, 4);
    EXPECT_EQ(Row(0, 2), "rs");
    RunSeconds(0.2f);
    EXPECT_THAT(Grid().breakableTiles, ElementsAre(Tile(0, 0), Tile(1, 0)));
    EXPECT_EQ(Row(0, 2), "rh");
}

TEST_F(GridTest, EdgesFaceWeakerNeighboursAndFollowTheDigging) {
    Lay({"sssh.....",  //
         "sssh..r..",  //
         "sssh....."});
    const auto middle = Tile<TileDynamicSwaps>(1, 1);
    const auto shown = [](Ref<MeshRenderer> part) { return part->Object().IsActive() ? part->GetMesh()->name : ""; };
    EXPECT_THAT(shown(middle->swapMesh), HasSubstr("AllFill"));
    EXPECT_THAT(shown(Tile<TileDynamicSwaps>(6, 1)->swapMesh), HasSubstr("AllCorners"));
    // A cell ends half a unit from its centre. The soft tile reaches 0.625 instead, running on
    // beneath its harder neighbour.
    EXPECT_NEAR(Tile<TileDynamicSwaps>(2, 1)->swapMesh->WorldBounds().max.x, Cell(2.625f, 1).x, 0.02f);

    // Only a diagonal neighbour goes, yet the tile can no longer be shown as one mesh and is built
    // from four quarters, this one with an inside corner.
    Break(2, 2);
    EXPECT_EQ(shown(middle->swapMesh), "");
    EXPECT_THAT(shown(middle->topRight), HasSubstr("Inside"));
    // With east and south open too, the quarters differ: top left still has all its neighbours,
    // bottom right is an outer corner, and the other two have a straight edge each.
    Break(2, 1);
    Break(1, 0);
    EXPECT_THAT(shown(middle->topLeft), HasSubstr("Fill"));
    EXPECT_THAT(shown(middle->bottomRight), HasSubstr("Outer"));
    // A straight edge is made facing its mesh's west.
    EXPECT_THAT(shown(middle->topRight), HasSubstr("Middle"));
    EXPECT_THAT(-middle->topRight->Object().Right(), IsNear(kRight, 0.01f));
    EXPECT_THAT(-middle->bottomLeft->Object().Right(), IsNear(-kForward, 0.01f));

    const auto underClay = Tile<TileDynamicSwaps>(2, 0);
    Place(TileName::Soft, 2, 1);
    // A quarter is half a unit wide, so 1.25 times that gives the same 0.625 reach towards the
    // hard tile in column 3. Once that tile is dug out the stretch must go.
    EXPECT_EQ(underClay->groupTR->LocalScale().x, 1.25f);
    Break(3, 0);
    EXPECT_EQ(underClay->groupTR->LocalScale().x, 1);
}

TEST_F(GridTest, CracksGrowOnTheTopAndTheOpenSidesOfOneTileAlone) {
    Lay({".rr"});
    const auto rock = Tile<TileDynamicSwaps>(1, 0);
    rock->OnDig(3);
    // Three of the rock's four points of durability are gone, hence 0.75.
    EXPECT_EQ(rock->damageMaskTop->NamedValue("_oMax")->x, 0.75f);
    // The left side faces open floor, while the right side is hidden against the next rock.
    EXPECT_TRUE(rock->damageMaskTop->Object().IsActive() && rock->damageMaskLeft->Object().IsActive());
    EXPECT_FALSE(rock->damageMaskRight->Object().IsActive());
    EXPECT_FALSE(Tile<TileDynamicSwaps>(2, 0)->damageMaskTop->Object().IsActive());
}

TEST_F(GridTest, TheGroundIsSolidUnderEverythingButPits) {
    Lay({".oo.s",  //
         "..ooo",  //
         "o...."});
    Break(4, 2);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 5; ++column) {
            const auto hit = Physics().Raycast(Cell(column, row) + kUp, -kUp, 5, {LayerMask::All(), Triggers::Ignore});
            EXPECT_EQ(hit && std::abs(hit->point.y) < 0.01f, Tile(column, row)->Kind() != TileName::Pit);
        }
    }
    EXPECT_FALSE(Tile(4, 2)->floorMesh->Object().IsActive());
}

TEST_F(GridTest, ALevelIsAsItWasLeftAfterARestart) {
    Lay({"..shrooo."}, "saved: [{ template: SweepyDirt at: [20 20] }]");
    Break(2, 0);
    Tile(4, 0)->OnDig(1);
    Place(TileName::Hard, 1, 0);
    Place(TileName::Bridge, 5, 0)->SetDirection(Direction::West);
    Place(TileName::Custom1, 6, 0);
    FindFirst<SweepyDirt>()->OnUse({});
    const Image image = Grid().GetGridTexture();
    // Pixels are addressed by grid cell, so (25, 20) is the bridge in column 5, whose direction is
    // stored along with its kind.
    EXPECT_EQ(image.GetBytes(25, 20), (Pixel{18, 8, 0}));
    EXPECT_EQ(image.GetBytes(21, 20), (Pixel{8, 0, 0}));

    Relaunch();
    EnterLevel(kTestLevel, 0);
    EXPECT_EQ(Row(0, 9), ".h.hr=+o.");
    EXPECT_EQ(Tile<Bridge>(5, 0)->myDirection, Direction::West);
    // The tile is kept but the blow it took is not: the rock is whole again after the restart.
    EXPECT_EQ(Tile(4, 0)->durability, 4);
    EXPECT_EQ(FindFirst<SweepyDirt>()->GetExtraData(), R"({"currentDirtiness":2,"dirtiness":3})");
}

TEST_F(GridTest, FloorDirtTakesThreeStrokesWhateverASpoiltSaveSays) {
    Lay({"."}, "saved: [{ template: SweepyDirt at: [20 20] }]");
    const Ref<SweepyDirt> dirt = FindFirst<SweepyDirt>();
    // Text that is no JSON, missing fields, a zero total, a count above the total and a negative
    // count must all leave the dirt with its three strokes.
    for (const char* spoilt : {"nonsense", "{}", R"({"currentDirtiness":1,"dirtiness":0})",
                               R"({"currentDirtiness":9,"dirtiness":3})", R"({"currentDirtiness":-1,"dirtiness":3})"}) {
        dirt->ProcessExtraData(spoilt);
    }
    for (int stroke = 0; stroke < 3; ++stroke) {
        const float size = dirt->decal->LocalScale().x;
        EXPECT_TRUE(dirt->OnUse({}));
        RunSeconds(0.35f);
        // The first two strokes shrink the decal. The third is accepted without shrinking it in
        // this time, and the dirt is gone soon after.
        EXPECT_EQ(dirt->decal->LocalScale().x < size, stroke < 2);
    }
    EXPECT_FALSE(dirt->OnUse({}));
    RunSeconds(0.2f);
    EXPECT_FALSE(dirt);
}

TEST_F(GridTest, ZonesAreTheLargestSquaresOfDirtAndNeverOverlap) {
    Lay({"ssssss....", "ssssss....", "sshsss....", "ssssss.rrr", "ssssss.rrr", "ssssss.rrr"});
    const auto& zones = Grid().tileZones;
    ASSERT_THAT(zones, ElementsAre(testing::SizeIs(1), IsEmpty(), testing::SizeIs(1)));
    EXPECT_EQ(zones[0][0].center, Vec2(22, 22));
    // The rock fills columns 7 to 9 and rows 0 to 2, so its middle is (28, 21).
    EXPECT_EQ(zones[2][0].center, Vec2(28, 21));
}

TEST_F(GridTest, GridDataBringsBackAGridThatWasFilledOver) {
    Lay({".shro"});
    const std::vector<Vec3> data = Grid().GetGridData();
    Grid().ReplaceTiles(TileName::Soft, TileName::Rock);
    EXPECT_EQ(Row(0, 5), ".rhro");
    Grid().FillGrid(Grid().floorTile);
    EXPECT_EQ(Grid().walkableTiles.size(), 2500u);

    Grid().tileDatabase = Grid().allTiles;
    Grid().LoadSavedGrid(50, 50, data, false, false);
    EXPECT_EQ(Row(0, 6), ".shro#");
    // Loading must rebuild the list of walkable tiles, not add to it: 2500 entries shrink to the
    // one floor cell of the map.
    EXPECT_EQ(Grid().walkableTiles.size(), 1u);
}

}  // namespace
}  // namespace Tarnwick
