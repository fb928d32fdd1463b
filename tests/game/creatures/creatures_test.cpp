/*
 * Runs crawlers, lavamanders, mushrooms and monsters in a small hall or a real level, and checks
 * when they appear, what they damage and how they leave. A test first builds or enters its level,
 * then places pieces and creatures by cell, and lets time run until a state is reached or a limit
 * passes. A reference that has turned false is the sign that its object was destroyed. The fixture
 * gathers the causes of broken pieces on the side, so a test can tell who broke one, or that
 * nobody did.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/core/loader.h"
#include "game/creatures/crawler.h"
#include "game/creatures/crawler_spawner.h"
#include "game/creatures/lavamander.h"
#include "game/creatures/lavamander_spawner.h"
#include "game/creatures/monster_behaviour.h"
#include "game/creatures/mushroom_creature.h"
#include "game/creatures/mushroom_manager.h"
#include "game/fossils/piece_test.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/items/dig_interact.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using CrawlerState = Crawler::CrawlerState;

class CreatureTest : public PieceTest {
protected:
    // The subscription is in place before a test builds its level, so breaks from the first frame
    // on are recorded.
    void SetUp() override {
        SkeletonUtility::OnFossilBroken.Subscribe(
            this, [this](Ref<FossilPiece>, const std::string& cause) { causes.push_back(cause); });
    }

    /// Its middle row is the one given, and the player starts in its south-west.
    void PlayInHall(const std::string& more, const std::string& middle = "#...........#") {
        // Rows are written from north to south and cells count from the south-west corner, so the
        // middle row is z 4 and the player's mark is at Cell(1, 1). In scene text this hall's
        // cells are offset by 20: Cell(2, 4) is x 22, z 24.
        const std::string wall = "#############", floor = "#...........#";
        Play({wall, floor, floor, floor, middle, floor, floor, "#1..........#", wall}, more);
    }

    // The yaw is in degrees about the up axis: 0 faces along z, 90 along x.
    static Ref<SceneObject> Spawn(const std::string& name, Vec3 position, float yaw = 0) {
        return Instantiate(Resources().Template(name), {position, AngleAxis(yaw, kUp)});
    }

    /// Coming out of the ground, facing east.
    static Ref<Crawler> SpawnCrawler(Vec3 position) {
        // A crawler made without the spawner has to be given its place, heading and way of
        // arriving by hand, before the next frame runs.
        const Ref<Crawler> crawler = Spawn("Crawler Monster", position)->Get<Crawler>();
        crawler->Initialize(position, AngleAxis(90, kUp), CrawlerSpawnMode::FromGround);
        return crawler;
    }

    /// Bound due east.
    static Ref<Lavamander> SpawnLavamander(Vec3 position) {
        // Yaw 90 sets the heading, and the zero angle, set before a frame runs, keeps the path
        // straight along its row.
        const Ref<Lavamander> lavamander = Spawn("Lavamander", position, 90)->Get<Lavamander>();
        lavamander->angle = 0;
        return lavamander;
    }

    // Puts the player 0.8 to the south of the point, so that what is brushed gets pushed north.
    // Two frames pass before the button is tapped, and 0.3 seconds after it for the stroke to
    // land.
    void BrushAt(Vec3 point) {
        Stand(point - kForward * 0.8f);
        RunFrames(2);
        Tap("Action");
        RunSeconds(0.3f);
    }

    // Takes a world position such as Cell gives. There must be a tile at that place, since the
    // result is used without a null check.
    static TileName KindAt(Vec3 cell) { return LevelGrid::Instance()->GetTileAt(cell)->Kind(); }

    // In order of breaking. Tests compare the whole list, so a second report for the same piece
    // fails as well.
    std::vector<std::string> causes;
};

TEST_F(CreatureTest, ACrawlerComesUpGnawsAPieceAndIsBrushedAway) {
    // The hole is placed a little off the pit's centre and 1 above the floor, at x 22.3 and z
    // 23.6, yet the crawler has to start on the cell itself, x 22 and z 24. The hole's yaw of 90
    // points it east, towards the piece.
    PlayInHall(R"(scene { /Crawlers { base: CrawlerSpawner  CrawlerSpawner { spawnMode: FromPits }
                                      /Hole { position: [22.3 1 23.6]  rotation: [0 90 0] } } })",
               "#o..........#");
    const Ref<FossilPiece> piece = Lay("End", Cell(6, 4));
    ASSERT_TRUE(RunUntil([] { return bool(FindFirst<Crawler>()); }));
    const Ref<Crawler> crawler = FindFirst<Crawler>();
    EXPECT_EQ(crawler->Position(), Cell(2, 4));
    // Waits for real damage first, so that the unchanged 2 further down shows that the brushing
    // ended the gnawing.
    ASSERT_TRUE(RunUntil([&] { return piece->myProperties.currentDurability == 2; }));

    const Vec3 gnawedFrom = crawler->Position();
    BrushAt(gnawedFrom);
    EXPECT_EQ(crawler->crawlerState, CrawlerState::Ball);
    // The brush came from the south, so the ball has to roll north, by more than one cell in these
    // four seconds.
    RunSeconds(4);
    EXPECT_GT(crawler->Position().z, gnawedFrom.z + 1);
    EXPECT_EQ(piece->myProperties.currentDurability, 2);

    // Rolling turns the body over, so once it walks again it must be back on the floor and
    // upright.
    ASSERT_TRUE(RunUntil([&] { return crawler->crawlerState == CrawlerState::Walking; }, 2));
    EXPECT_EQ(crawler->Position().y, 0);
    EXPECT_THAT(crawler->Object().Up(), IsNear(kUp, 0.001f));
}

TEST_F(CreatureTest, LeftAloneACrawlerEatsThePieceUpAndKeepsOutOfPits) {
    PlayInHall("", "#.......o...#");
    const Ref<FossilPiece> piece = Lay("End", Cell(5, 4));
    const Ref<Crawler> crawler = SpawnCrawler(Cell(2, 4));
    // Equal bounds leave nothing to chance, and 100 lies far beyond the 15 seconds watched at the
    // end, so boredom doesn't cut the test short.
    crawler->boredTimeMin = crawler->boredTimeMax = 100;
    ASSERT_TRUE(RunUntil([&] { return !piece; }));
    EXPECT_THAT(causes, ElementsAre("crawler"));

    // The wait is meant to run out: during 15 seconds the crawler may not be found over a tile
    // that isn't ground, though a pit lies in its row.
    EXPECT_FALSE(RunUntil([&] { return KindAt(crawler->Position()) != TileName::Ground; }, 15));
}

TEST_F(CreatureTest, CrawlersComeUpOnlyInTheShadeAndLeaveTheSun) {
    // The sun shines straight down, so the box's shade has the box's own outline. It is 9 wide
    // around x 20 and so ends at x 24.5, which leaves the hall's cells 1 to 4 in the shade and the
    // rest in the sun.
    PlayInHall(R"(scene { /World { /Sun { rotation: [90 0 0] } }
                          /Crawlers { base: CrawlerSpawner  BoxCollider { center: [20 8 25]  size: [9 0.2 50] } } })");
    const std::vector<Ref<SceneObject>> points = Object("Crawlers")->Children();
    EXPECT_EQ(points.size(), 10);
    for (const Ref<SceneObject>& point : points) EXPECT_LT(point->Position().x, 24.5f);

    // Cell(9, 4) is at x 29, well out in the sun. The crawler must give up where it stands,
    // without walking off to the shade first.
    const Ref<Crawler> sunbather = SpawnCrawler(Cell(9, 4));
    ASSERT_TRUE(RunUntil([&] { return sunbather->crawlerState == CrawlerState::Exiting; }, 4.2f));
    EXPECT_THAT(sunbather->Position(), IsNear(Cell(9, 4), 0.01f));

    // Light on one that is leaving doesn't keep it.
    sunbather->ShineLight(0.5f);
    RunSeconds(2.1f);
    EXPECT_FALSE(sunbather);
    // The one left is the spawner's own. The sunbather was made without the spawner, so its
    // leaving must not lower the spawner's count.
    EXPECT_EQ(FindAll<Crawler>().size(), 1);
    EXPECT_EQ(CrawlerSpawner::Instance()->numCrawlers, 1);
}

TEST_F(CreatureTest, ALampCurlsACrawlerUpForAsLongAsItShines) {
    PlayInHall("");
    const Ref<FossilPiece> piece = Lay("End", Cell(7, 4));
    // The lamp stands beside the piece, so the crawler has to come into its light before it can
    // gnaw.
    const Ref<SceneObject> lamp = Spawn("Lamp", Cell(6, 5));
    const Ref<Crawler> crawler = SpawnCrawler(Cell(1, 4));
    ASSERT_TRUE(RunUntil([&] { return crawler->crawlerState == CrawlerState::Ball; }));
    // Another wait that is meant to run out: the crawler may not uncurl for six seconds while the
    // lamp is there, and the piece stays undamaged.
    EXPECT_FALSE(RunUntil([&] { return crawler->crawlerState != CrawlerState::Ball; }, 6));
    EXPECT_FALSE(piece->myProperties.IsDamaged());

    lamp->Destroy();
    EXPECT_TRUE(RunUntil([&] { return crawler->crawlerState == CrawlerState::Walking; }, 1.2f));
}

TEST_F(CreatureTest, TheFourthDigHasCrawlersInTheSouthEastOfItsHallAndALamp) {
    EnterLevel("04DigSite");
    EXPECT_TRUE(Object("Lamp"));
    EXPECT_TRUE(CrawlerSpawner::Instance()->InLight(Player()->Position()));
    EXPECT_TRUE(CrawlerSpawner::Instance()->InLight(Vec3(24, 0, 31))) << "inside the door";
    // The level's own spawner decides when the first crawler comes up, hence the long limit.
    ASSERT_TRUE(RunUntil([] { return bool(FindFirst<Crawler>()); }, 45));
    const Vec3 crawler = FindFirst<Crawler>()->Position();
    EXPECT_FALSE(CrawlerSpawner::Instance()->InLight(crawler));
    EXPECT_GT(crawler.x, Player()->Position().x + 5);
}

// The sun slants, so a roof's shade lies off to one side of it; here it must fall on the field and nowhere else, or
// crawlers come up beside the door's outlines.
TEST_F(CreatureTest, TheLastDigsCrawlersKeepToTheShadeOfItsRockField) {
    EnterLevel("28Lava");
    // Bounds are inclusive and in whole world units, so x 18 is in the field and x 19 is not.
    const auto inTheField = [](int x, int z) { return x >= 6 && x <= 18 && z >= 18 && z <= 28; };
    const CrawlerSpawner& spawner = *CrawlerSpawner::Instance();
    for (int x = 0; x < 50; ++x) {
        for (int z = 0; z < 50; ++z) {
            const TileName kind = LevelGrid::Instance()->GetTileNameAt(x, z);
            // Nothing comes up in a wall or outside the level, so the light there doesn't matter.
            if (kind == TileName::Wall || kind == TileName::Null) continue;
            // Comparing for equality checks both directions: a lit cell inside the field fails,
            // and so does a shaded one outside it.
            EXPECT_EQ(spawner.InLight(Vec3(x, 0, z)), !inTheField(x, z)) << "at " << x << " " << z;
        }
    }
    const std::vector<Ref<SceneObject>> points = Object("Crawlers")->Children();
    ASSERT_FALSE(points.empty());
    for (const Ref<SceneObject>& point : points) {
        // Points need not lie on whole cells, so they are rounded to the nearest: x 18.4 counts as
        // 18 and passes, x 18.6 as 19 and fails.
        EXPECT_TRUE(inTheField(RoundToInt(point->Position().x), RoundToInt(point->Position().z)))
            << point->Position().x << " " << point->Position().z;
    }
}

TEST_F(CreatureTest, ALavamanderSmashesDirtAndFossilsAndLeavesAtTheWall) {
    // The template has to exist before the hall is built, because the scene text refers to it by
    // name. Its zero angle keeps the spawned lavamander in the middle row, where the two blocks
    // and the piece lie.
    DefineTemplate("Straight", "base: Lavamander  Lavamander { angle: 0 }");
    PlayInHall(R"(scene { /Lavamanders { base: LavamanderSpawner  LavamanderSpawner { lavamanderPrefab: @Straight }
                                         /Start { position: [22 0 24]  rotation: [0 90 0] } } })",
               "#....sr.....#");
    const Ref<FossilPiece> piece = Lay("End", Cell(9, 4));
    ASSERT_TRUE(RunUntil([] { return bool(FindFirst<Lavamander>()); }));
    const Ref<Lavamander> lavamander = FindFirst<Lavamander>();
    ASSERT_TRUE(RunUntil([&] { return lavamander->myState == Lavamander::LavamanderState::Exiting; }, 13));
    // Column 12 is the wall, so Cell(11, 4) is the last open cell before it.
    EXPECT_THAT(lavamander->Position(), IsNear(Cell(11, 4), 0.5f));
    EXPECT_EQ(KindAt(Cell(5, 4)), TileName::Ground);
    EXPECT_EQ(KindAt(Cell(6, 4)), TileName::Ground);
    EXPECT_FALSE(piece);
    EXPECT_THAT(causes, ElementsAre("lavamander"));

    // Leaving takes a moment: the state changes first, and the object, its sound and the spawner's
    // count are checked after it has gone.
    RunSeconds(1.5f);
    EXPECT_FALSE(lavamander);
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/Lavamander_ExitGround"));
    EXPECT_EQ(LavamanderSpawner::Instance()->numLavamanders, 0);
}

TEST_F(CreatureTest, ALavamanderBurstsLooseCratesByWhicheverCrateItBumpsAndWalksOn) {
    PlayInHall("");
    const Ref<SceneObject> crates = Spawn("LooseCrates", Cell(6, 4));
    // Both boxes pass a dig on to the same parent, so bumping either one breaks the whole stack.
    for (const char* part : {"Low", "High"}) {
        EXPECT_EQ(crates->FindBelow(part)->Get<DigProxy>()->target, crates) << part;
    }
    const Ref<Lavamander> lavamander = SpawnLavamander(Cell(3, 4));
    ASSERT_TRUE(RunUntil([&] { return !crates; }, 6));
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/Crate_Break"));
    EXPECT_EQ(lavamander->myState, Lavamander::LavamanderState::Walking);
}

// Out of the ground it walks at once if it is walking, else when it is told to; it stands when it stops.
TEST_F(CreatureTest, ALavamanderWalksOnlyWhileItIsWalking) {
    PlayInHall("");
    // The template has the animator but no Lavamander component, so nothing except this test sets
    // the triggers and flags.
    DefineTemplate("Newt", "Animator { graph: Lavamander }");
    // The first case interrupts the entrance, which is still playing after 1 second; the second
    // comes after it has ended, at 1.6 seconds, when the animator already stands.
    for (const auto& [setsOffAt, before] : {std::pair{1.0f, "Enter"}, {1.6f, "Stand"}}) {
        const Ref<Animator> animator = Spawn("Newt", Cell(3, 4))->Get<Animator>();
        animator->SetTrigger("enter");
        RunSeconds(setsOffAt);
        EXPECT_EQ(animator->CurrentState(), before);
        animator->SetBool("walking", true);
        RunFrames(2);
        EXPECT_EQ(animator->CurrentState(), "Walk") << "sets off at " << setsOffAt;
        animator->SetBool("walking", false);
        RunFrames(2);
        EXPECT_EQ(animator->CurrentState(), "Stand");
        animator->Object().Destroy();
    }
}

TEST_F(CreatureTest, ALavamanderDoesNotDigInAPause) {
    PlayInHall("", "#....r......#");
    const Ref<TileBasic> rock = LevelGrid::Instance()->GetTileAt(Cell(5, 4));
    // High enough that the rock outlasts the first blows and is still there when the game is
    // paused.
    rock->durability = 60;
    const Ref<Lavamander> lavamander = SpawnLavamander(Cell(3, 4));
    ASSERT_TRUE(RunUntil([&] { return rock->durability < 60; }));

    Tap("Start");
    // The pause doesn't take hold at once. Durability and position are read after time has
    // stopped, or a last blow in between would look like digging in the pause.
    ASSERT_TRUE(RunUntil([] { return Time().Delta() == 0; }, 0.5f));
    const float durability = rock->durability;
    const Vec3 position = lavamander->Position();
    RunSeconds(2);
    // The rock must still exist before its durability can be read.
    ASSERT_TRUE(rock);
    EXPECT_EQ(rock->durability, durability);
    EXPECT_EQ(lavamander->Position(), position);

    Tap("Cancel");
    EXPECT_TRUE(RunUntil([&] { return !rock; }, 3));
}

TEST_F(CreatureTest, ALavamanderSparesDiggersAndReportsNoPieceThatStaysWhole) {
    PlayInHall("scene { /Lavamanders { base: LavamanderSpawner } }");
    const Ref<FossilPiece> piece = Lay("End", Cell(4, 6));
    // The player stands 0.1 north of the second lavamander's line along z 2, which makes south the
    // shorter way round.
    Stand(Cell(4, 2.1f));
    Settle();
    // A piece that can't be destroyed still gets hit, but since it stays whole no cause may be
    // reported.
    piece->destructable = false;
    const Ref<Lavamander> pusher = SpawnLavamander(Cell(2, 6));
    const Ref<Lavamander> swerver = SpawnLavamander(Cell(2, 2));
    RunSeconds(3.2f);
    EXPECT_TRUE(piece);
    EXPECT_THAT(causes, IsEmpty());
    // A forward z below zero means that it has turned south, away from the player.
    EXPECT_LT(swerver->Object().Forward().z, -0.2f);
    EXPECT_TRUE(Player()->allowInput);

    // These two were not made by the spawner, and stopping them all has to reach them too.
    LavamanderSpawner::Instance()->StopAllLavamanders();
    RunSeconds(1.4f);
    EXPECT_FALSE(pusher);
}

TEST_F(CreatureTest, ATroddenMushroomSpreadsMossAndSporesButABrushedOneDoesNot) {
    PlayInHall("scene { /Mushrooms { base: Mushrooms } }");
    const Ref<MushroomManager> manager = MushroomManager::Instance();
    const Ref<FossilPiece> piece = Lay("End", Cell(6, 4));
    // One mushroom stands 0.75 to the east of the piece and the other 0.75 to the west, so either
    // could cover it with moss.
    const Ref<MushroomCreature> trodden = manager->SpawnMushroom(Cell(6.75f, 4));
    const Ref<MushroomCreature> brushed = manager->SpawnMushroom(Cell(5.25f, 4));
    for (const auto& mushroom : {trodden, brushed}) mushroom->Object().SetLocalScale(Vec3(1));
    // This spot is about 0.49 from the first mushroom, and the manager must refuse it by returning
    // null.
    EXPECT_FALSE(manager->SpawnMushroom(Cell(7.2f, 4.2f)));
    RunSeconds(3.1f);
    ASSERT_EQ(trodden->state, MushroomState::Adult);

    // The brushed one goes first, so that the clean piece is checked before the other mushroom can
    // spread any moss.
    BrushAt(brushed->Position() - kForward * 0.1f);
    RunSeconds(2.5f);
    EXPECT_FALSE(brushed);
    EXPECT_FALSE(piece->mossy);
    EXPECT_EQ(manager->activeMushrooms.size(), 1);

    // Starting from the east, the player treads on the mushroom at 6.75 and ends short of the
    // piece.
    Stand(Cell(9, 4), 270);
    ASSERT_TRUE(WalkTo(Cell(7, 4)));
    EXPECT_TRUE(piece->mossy);
    RunSeconds(2.5f);
    EXPECT_FALSE(trodden);
    // The trodden one is gone, so what is counted here are its spores, whose number may vary.
    EXPECT_THAT(manager->activeMushrooms.size(), testing::AnyOf(1, 2));

    BrushAt(piece->Position());
    EXPECT_TRUE(Object("MossShreds(Clone)"));
}

TEST_F(CreatureTest, MushroomsAreSeededAwayFromTheElevatorUpToTheirLimit) {
    // With 0.1 to 0.2 seconds between attempts, four seconds allow about 20 or more, so it is the
    // limit of 6 that stops the count and not a lack of time.
    PlayInHall(R"(scene { /Elevator { base: Elevator  position: [22 0 26] }
                          /Mushrooms { base: Mushrooms  MushroomManager { maxMushrooms: 6 }
                                       MushroomSpawner { spawnDelayMin: 0.1  spawnDelayMax: 0.2 } } })");
    RunSeconds(4);
    EXPECT_EQ(MushroomManager::Instance()->activeMushrooms.size(), 6);
    for (const auto& mushroom : FindAll<MushroomCreature>()) EXPECT_GT(Distance(mushroom->Position(), Cell(2, 6)), 4);
}

TEST_F(CreatureTest, MushroomsAndMonstersSurviveAReloadAndNeedNoManager) {
    // The scene has no mushroom manager. The first mushroom rests at height 0.6 on the block in
    // Cell(4, 4), and the state 77 of the second is one that no mushroom has.
    PlayInHall(R"(saved: [{ template: Mushroom  at: [24 24]  height: 0.6  data { mushRoomState: 1 } }
                          { template: Mushroom  at: [26 24]  data { mushRoomState: 77 } }
                          { template: Monster  at: [30 22]  height: 0.35 }])",
               "#...s.......#");
    // What is checked below has gone through a save, a fresh launch and a load, not just through
    // the first reading of the text.
    Loader::Instance()->Save();
    Relaunch();
    EnterLevel(kTestLevel);

    const std::vector<Ref<MushroomCreature>> mushrooms = FindAll<MushroomCreature>();
    ASSERT_EQ(mushrooms.size(), 2);
    EXPECT_EQ(mushrooms[0]->state, MushroomState::Adult);
    EXPECT_NEAR(mushrooms[0]->Position().y, 0.6f, 0.01f);
    // An unknown saved number has to end as None and not be kept as it is.
    EXPECT_EQ(mushrooms[1]->state, MushroomState::None);
    ASSERT_EQ(FindAll<MonsterBehaviour>().size(), 1);
    // It was laid at z 22, so it has to be walking again after the load.
    EXPECT_GT(FindFirst<MonsterBehaviour>()->Position().z, 22.3f);

    // Without the block the mushroom must drop from 0.6 to the floor.
    LevelGrid::Instance()->DestroyTileAt(Cell(4, 4));
    RunSeconds(0.4f);
    EXPECT_NEAR(mushrooms[0]->Position().y, 0, 0.01f);
    Stand(Cell(4, 2));
    ASSERT_TRUE(WalkTo(Cell(4, 4)));
    RunSeconds(0.5f);
    EXPECT_FALSE(mushrooms[0]);
}

TEST_F(CreatureTest, AMonsterPouncesOnAPieceTurnsAtAPitAndDiesOfABlow) {
    PlayInHall("", "#.......o...#");
    const Ref<FossilPiece> piece = Lay("End", Cell(4, 5));
    // The hunter has the piece four cells ahead of it. The rambler has the pit two cells ahead and
    // must turn after about 0.8, before it reaches the edge.
    const Ref<MonsterBehaviour> hunter = Spawn("Monster", Cell(4, 1) + kUp * 0.35f)->Get<MonsterBehaviour>();
    const Ref<MonsterBehaviour> rambler = Spawn("Monster", Cell(8, 2) + kUp * 0.35f)->Get<MonsterBehaviour>();
    EXPECT_TRUE(RunUntil([&] { return rambler->myState == MonsterBehaviour::MonsterState::turning; }, 2));
    EXPECT_NEAR(rambler->Position().z, Cell(8, 2.8f).z, 0.2f);
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/Monster_Step"));  // its feet are heard as it walks
    EXPECT_TRUE(RunUntil([&] { return piece->myProperties.IsDamaged(); }));

    int deaths = 0;
    hunter->OnMonsterDied.Subscribe(this, [&](Ref<MonsterBehaviour>) { ++deaths; });
    // A blow of 0 is refused and must not count as a death; a blow of 1 kills.
    EXPECT_FALSE(hunter->OnDamage(0, {}));
    EXPECT_TRUE(hunter->OnDamage(1, {}));
    RunFrames();
    EXPECT_FALSE(hunter);
    EXPECT_EQ(deaths, 1);
}

}  // namespace
}  // namespace Tarnwick
