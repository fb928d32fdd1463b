/*
 * Brings roofs down on small maps and checks when they fall, where, and what that does to tiles,
 * floor and players; the later cases turn to walls, boulders and props that hide a player. A case
 * lays its map with Play, sets things off by walking and striking, by ForceCaveIn or by breaking
 * tiles through LevelGrid, and lets game time run before reading the tiles back. The strings of a
 * map go from the highest row down to row 0. Zone bounds are in grid coordinates, where the map's
 * column 0 and row 0 are both 20.
 */
#include "engine/effects/particle_system.h"
#include "engine/effects/sprite_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/grid/cave_in_manager.h"
#include "game/grid/collision_break.h"
#include "game/grid/explodable_wall.h"
#include "game/grid/ground_crack.h"
#include "game/grid/mega_crack_damage_cam.h"
#include "game/grid/tile_basic.h"
#include "game/players/player_manager.h"
#include "roof_test.h"

namespace Tarnwick {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

constexpr const char* kWarning = "event:/SFX/CaveIn_Warn";
constexpr const char* kRumble = "event:/SFX/CaveIn_Start";

using CaveInTest = RoofTest;

TEST_F(CaveInTest, AZoneWarnsAsItIsDugOutAndThenComesDownFromTheLastBlow) {
    // The zone covers columns 2 to 6 of the map, so column 0, which is struck first, lies outside
    // it.
    Play({"s1ssssss"}, "caveIns: [[22 20 26 20]]");
    TakeSounds();
    Strike(-kEast);
    EXPECT_EQ(KindAt(0, 0), TileName::Ground);
    EXPECT_THAT(TakeSounds(), Not(testing::Contains(kWarning))) << "outside the zone";

    // Blows from columns 1 and 2 open columns 2 and 3, the first two cells of the zone. They warn
    // without starting the fall, and the dust must stand over the cell just opened.
    for (const int column : {1, 2}) {
        ASSERT_TRUE(WalkTo(Cell(column, 0)));
        Strike(kEast);
        EXPECT_THAT(TakeSounds(), AllOf(testing::Contains(kWarning), Not(testing::Contains(kRumble))));
        const Ref<ParticleSystem> dust = CaveInManager::Instance()->warningPrefab;
        EXPECT_TRUE(dust->IsPlaying());
        EXPECT_THAT(WithY(dust->Position(), 0), IsNear(Cell(column + 1, 0), 0.01f));
    }

    // Column 4 is the third cell of the zone to be dug, and this blow starts the cave-in.
    ASSERT_TRUE(WalkTo(Cell(3, 0)));
    Strike(kEast);
    EXPECT_THAT(TakeSounds(), testing::Contains(kRumble));
    // The player stands on column 3, which is about to be filled, so the stick is held west to
    // walk clear of the zone.
    SetStick(-kEast);
    ASSERT_TRUE(RunUntil(IsFalling));
    const Ref<CaveInDrop> first = FindFirst<CaveInDrop>();
    EXPECT_THAT(first->Position(), IsNear(Cell(4, 0), 0.01f));
    RunSeconds(0.6f);
    const auto shadow = first->Object().GetInChildren<SpriteRenderer>();
    EXPECT_TRUE(shadow->IsEnabled() && shadow->color.a > 0.8f && shadow->Object().LocalScale().x > 0.8f);
    RunUntilTheDustSettles();
    // Columns 0 and 1 stay open because they are outside the zone; columns 2 to 6 are soil again.
    EXPECT_THAT(Tiles(8, 1), ElementsAre("..ssssss"));
    EXPECT_FALSE(Player()->IsDown());
}

TEST_F(CaveInTest, TheFloorCracksWhereTheRoofWarnsAndWhereItLandsForTheCrackCameraAlone) {
    Play({"s1ssssss"}, "caveIns: [[22 20 26 20]]");
    // Height is dropped before measuring, so only the cell matters, and a patch too faint to see
    // is not counted.
    const auto cracksAt = [](Vec2 cell) {
        return std::ranges::count_if(FindAll<GroundCrack>(), [&](const Ref<GroundCrack>& crack) {
            return Distance(WithY(crack->Position(), 0), Cell(cell.x, cell.y)) < 0.01f && crack->patch->tint.a > 0.1f;
        });
    };
    for (const int column : {1, 2}) {
        ASSERT_TRUE(WalkTo(Cell(column, 0)));
        Strike(kEast);
        EXPECT_EQ(cracksAt({column + 1, 0}), 1) << "a warning";
    }
    const Ref<GroundCrack> warning = FindFirst<GroundCrack>();
    EXPECT_EQ(warning->patch->Object().GetLayer(), Layer("DamageMask"));
    EXPECT_FALSE(Camera::Main()->layers.Has("DamageMask"));
    const auto crackCamera = Camera::Main()->Object().GetInChildren<MegaCrackDamageCam>();
    ASSERT_TRUE(crackCamera);
    EXPECT_EQ(crackCamera->Get<Camera>()->layers, LayerMask("DamageMask"));

    ASSERT_TRUE(WalkTo(Cell(3, 0)));
    Strike(kEast);
    SetStick(-kEast);
    ASSERT_TRUE(RunUntil(IsFalling, 3));
    const Vec3 first = FindFirst<CaveInDrop>()->Position();
    RunSeconds(0.5f);
    // Taking kOrigin off the world position gives the map's cell, which is what cracksAt expects.
    EXPECT_EQ(cracksAt({first.x - kOrigin.x, first.z - kOrigin.z}), 1) << "spreading before it lands";
    ASSERT_TRUE(RunUntil([] { return !IsFalling(); }));
    EXPECT_THAT(Tiles(8, 1), ElementsAre("s.ssssss"));
    EXPECT_EQ(cracksAt({first.x - kOrigin.x, first.z - kOrigin.z}), 1) << "outlasting the tile that fell there";
    RunSeconds(15);
    EXPECT_THAT(FindAll<GroundCrack>(), ElementsAre()) << "the floor is whole again";
}

TEST_F(CaveInTest, FallingTilesCrushWhoStaysAndCoverOnlyWhatIsSofter) {
    Play({"2.....", "......", "o#|.1."}, "caveIns: [[20 20 25 21]]", 2);
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    // The zone spans rows 0 and 1. Soft soil and rock are put in row 1, one weaker and one
    // stronger than the hard tiles that will fall.
    grid->PlaceTileAt(TileName::Soft, 20, 21);
    grid->PlaceTileAt(TileName::Rock, 21, 21);
    Zone()->tileTypes = {TileName::Hard};
    int dugOut = 0;
    // Covering a tile must not count as digging it out, so this has to stay at zero although the
    // soft tile vanishes.
    grid->OnTileDestroyed.Subscribe(this, [&](Ref<TileBasic>) { ++dugOut; });

    Zone()->ForceCaveIn();
    ASSERT_TRUE(RunUntil([] { return KindAt(4, 0) == TileName::Hard; }));
    EXPECT_FALSE(Player()->allowInput);
    ASSERT_TRUE(RunUntil([] { return !IsFalling(); }));
    // In row 1 the soft tile became hard while the rock held; in row 0 the first three cells were
    // left as they were. Row 2 is outside the zone, which is why the second player there keeps
    // control.
    EXPECT_THAT(Tiles(6, 3), ElementsAre("......", "hrhhhh", "o#|hhh"));
    EXPECT_TRUE(Player(1)->allowInput);
    EXPECT_EQ(dugOut, 0);
}

TEST_F(CaveInTest, ThreeRunAtOnceAndTheFourthWaitsForAPauseToEnd) {
    Play({"....", "1..."}, "caveIns: [[20 21 20 21] [21 21 21 21] [22 21 22 21] [23 21 23 21]]");
    // Each zone is a single cell, so a filled column tells which zone has run. The fourth is asked
    // for twice, and the second request must not bring another rumble after the first is done.
    for (const int number : {1, 2, 3, 4, 4}) Zone(number)->ForceCaveIn();
    RunSeconds(5.5f);
    EXPECT_THAT(Tiles(4, 2), ElementsAre("sss.", "...."));
    EXPECT_FALSE(Zone(4)->isCavingInRightNow);
    RunSeconds(4);
    EXPECT_THAT(Tiles(4, 2), ElementsAre("ssss", "...."));
    TakeSounds();
    RunSeconds(6);
    EXPECT_THAT(TakeSounds(), Not(testing::Contains(kRumble))) << "it was queued once";
}

TEST_F(CaveInTest, ATileOverSharedFloorSetsTheNextZoneOff) {
    Play({"....s..", "1......"}, "caveIns: [[20 21 22 21] [22 21 24 21] [24 21 26 21]]");
    Zone(1)->ForceCaveIn();
    RunSeconds(6);
    // The first zone fills columns 0 to 2. Column 2 belongs to the second zone too, which then
    // fills up to column 4. The third zone shares column 4, but soil stood there from the start,
    // and columns 5 and 6 stay open.
    EXPECT_THAT(Tiles(7, 2), ElementsAre("sssss..", "......."));
}

TEST_F(CaveInTest, AnEmptiedLevelFillsFromItsFarEndUpToTheElevator) {
    Play({"ooo######", "oEo.ss...", "ooo######"}, R"(legend { E { tile: Pit  scene: Elevator } }
        scene { /World { /CaveIns { CaveInManager { percentTileThreshold: 0.2  caveInTypes: [Rock] } } } })");
    LevelGrid::Instance()->DestroyTileAt(Cell(4, 1));
    RunFrames(5);
    EXPECT_FALSE(IsFalling());
    LevelGrid::Instance()->DestroyTileAt(Cell(5, 1));
    // No frame runs between the blow and this line, so the drop must already exist when
    // DestroyTileAt returns. It starts at column 8, the end farthest from the elevator in column
    // 1.
    EXPECT_THAT(FindFirst<CaveInDrop>()->Position(), IsNear(Cell(8, 1), 0.01f));
    RunUntilTheDustSettles();
    EXPECT_EQ(Tiles(9, 3)[1], "ooo....rr");
}

TEST_F(CaveInTest, OnlyABlastOpensAWallAndItStaysOpen) {
    Play({"...", ".W.", ".D.", ".1.", "...", "...", "..."},
         "legend { W { scene: ExplodableWall }  D { saved: Dynamite } }");
    const Ref<ExplodableWall> wall = FindFirst<ExplodableWall>();
    // Even a huge amount of plain damage is refused, so the dynamite is the only thing left that
    // can open the wall.
    EXPECT_FALSE(wall->OnDamage(1000, &Player()->Object()));
    ASSERT_TRUE(WalkTo(Cell(1, 3.3f)));
    Strike(kNorth);
    ASSERT_TRUE(WalkTo(Cell(1, 0)));
    // Lighting the fuse alone must not mark the wall as opened in the save.
    EXPECT_FALSE(LiveSave().CheckItemFlag(wall->GetUID()));
    RunSeconds(7);
    EXPECT_FALSE(wall->Object().Find("Intact")->IsActive());
    EXPECT_TRUE(WalkTo(Cell(1, 6)));

    Relaunch();
    EnterLevel(kTestLevel);
    EXPECT_FALSE(FindFirst<ExplodableWall>());
}

TEST_F(CaveInTest, ABoulderSmashesWhatItHitsFastButNotWhatItIsLaidOn) {
    Play({"1...r...r"}, R"(scene {
        /Trap { base: BoulderTrap  position: [24 0 20] }
        /Slow { base: BoulderTrap  position: [28 0 20]  /Boulder { position: [0 2 0]  active: true } } })");
    // This boulder is let go 2 above the rock in column 8, which has to survive. No line here
    // drops the other trap's boulder; the rock in column 4 goes once the player has walked towards
    // it.
    On<CollisionBreak>("Slow/Boulder")->Drop();
    ASSERT_TRUE(WalkTo(Cell(2.5f, 0)));
    RunSeconds(2);
    EXPECT_THAT(Tiles(9, 1), ElementsAre("........r"));
}

TEST_F(CaveInTest, OnlyTheNearestPropThatHidesAPlayerFadesAndItComesBack) {
    Play({"..P..", "1....", "..P..", "..P.."}, "legend { P { scene: RockPillar } }");
    const auto look = [](int row) { return On<MeshRenderer>(fmt::format("RockPillar 22 {}", 20 + row)); };
    const auto plain = look(0)->GetMaterial();
    ASSERT_TRUE(WalkTo(Cell(2, 2)));
    RunSeconds(2);
    // Both row 0 and row 1 have a pillar on this side of the player, yet only the one in row 0
    // fades.
    EXPECT_EQ(look(0)->GetMaterial()->shader, "HeightFade");
    EXPECT_GT(look(0)->overrides.GetFloat("_UseFade"), 0.8f);
    EXPECT_LT(look(0)->overrides.GetFloat("_HeightPosition"), 1);
    EXPECT_EQ(look(1)->GetMaterial(), plain);
    EXPECT_EQ(look(3)->GetMaterial(), plain);

    ASSERT_TRUE(WalkTo(Cell(4, 2)));
    RunSeconds(2);
    EXPECT_EQ(look(0)->GetMaterial(), plain);
    // The shared material must come through unchanged, since other pillars use it too.
    EXPECT_EQ(plain->shader, "Standard");
}

}  // namespace
}  // namespace Tarnwick
