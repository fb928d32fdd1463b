// Gems and what they open, reward boxes, idols, runestones, the lost and found, and how all items are saved.

#include "game/camera/player_camera.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_pit.h"
#include "game/items/elevator.h"
#include "game/items/gem_door.h"
#include "game/items/idol.h"
#include "game/items/reward_box.h"
#include "game/items/runestone.h"
#include "game/items/special_bridge.h"
#include "game/items/support.h"
#include "item_test.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The helpers search the live scene at each call, so a test can ask again after a level change
// instead of keeping references from before it.
class TreasureTest : public ItemTest {
public:
    static std::vector<Ref<SceneObject>> Gems() { return Scenes().FindTagged("Gem"); }

    static std::vector<Ref<SaveWithLevel>> Saved(const std::string& name) {
        // Only objects that carry a SaveWithLevel are searched, so a name that is in the scene
        // without one counts as not saved.
        std::vector<Ref<SaveWithLevel>> found = FindAll<SaveWithLevel>();
        std::erase_if(found, [&](Ref<SaveWithLevel> each) { return each->resourcePath != name; });
        return found;
    }

    /// A passage north, with a placeholder for a gem in front of the digger and `S` two cells further.
    void PlayPassage(const std::string& legend) {
        // The rows run from north to south and the last one is row 0. The digger therefore starts
        // at Cell(1, 0), the gem lies at Cell(1, 2), `S` at Cell(1, 4) and the far end is Cell(1,
        // 9).
        Play({"...", "...", "...", "...", "...", ".S.", "...", ".g.", "...", ".1."},
             "legend { g { saved: GemColor }  S { " + legend + " } }");
    }
    /// Whether a digger who keeps walking north gets to the far end.
    bool PassageIsOpen() { return WalkTo(Cell(1, 9)); }
};

TEST_F(TreasureTest, AGemLaidOnASlabOpensItsGateForGood) {
    PlayPassage("scene: GemSlab");
    // The placeholder GemColor must have become a real gem, saved under the name GemDigSite.
    ASSERT_THAT(Saved("GemDigSite"), SizeIs(1));
    EXPECT_THAT(Gems()[0]->Position(), IsNear(Cell(1, 2), 0.05f));
    Lift(Gems()[0]);
    // Lifting the gem alone must not open the gate; it has to be brought to the slab.
    EXPECT_FALSE(PassageIsOpen());
    EXPECT_THAT(LiveSave().itemFlags, IsEmpty());

    CarryTo(Cell(1, 4));
    ASSERT_TRUE(RunUntil([] { return Gems().empty(); }, 1));
    // The show keeps control from the player for more than 4.5 seconds after the gem is gone and
    // must be over by 5.2, when the camera follows again.
    RunSeconds(4.5f);
    EXPECT_FALSE(Player()->allowInput);
    RunSeconds(0.7f);
    EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::FollowCamera);
    EXPECT_TRUE(PassageIsOpen());

    // The first check could pass on the state of the running scene. After a restart the open gate
    // can only come from the save.
    Relaunch();
    EnterLevel(kTestLevel);
    EXPECT_TRUE(PassageIsOpen());
}

TEST_F(TreasureTest, ASlabTakesOneOfTwoGemsAndStaysOpenIfItsShowIsCutShort) {
    PlayPassage("scene: GemSlab");
    // The gems lie 0.3 to either side of the slab's middle, so both are there for it to take at
    // the same time.
    Put("GemLava", Cell(0.7f, 4));
    Put("GemLava", Cell(1.3f, 4));
    // 2.2 seconds is well inside the show, which lasts over 4.5, so the level change below
    // interrupts it. One sound means that only one gem was accepted, and the other must still be
    // there to be saved.
    RunSeconds(2.2f);
    EXPECT_EQ(CountHeard("Schematic_Complete"), 1);
    EnterLevel(kTestLevel);
    EXPECT_THAT(Saved("GemLava"), SizeIs(1));
    EXPECT_TRUE(PassageIsOpen());
}

TEST_F(TreasureTest, AGemDoorIsSavedLockedAndUnlocked) {
    PlayPassage("saved: GemDoor  offset: [0 0 1.3]");
    // Entering again before the door is touched puts its locked state through the save once; the
    // second change of level below does the same for the unlocked one.
    EnterLevel(kTestLevel);
    Lift(Gems().at(0));
    EXPECT_FALSE(PassageIsOpen());
    // The failed walk ends somewhere short of the door, so the digger goes back to a known cell
    // before bringing the gem up to it.
    ASSERT_TRUE(WalkTo(Cell(1, 2)));
    CarryTo(Cell(1, 4));
    EXPECT_TRUE(PassageIsOpen());
    EXPECT_THAT(Gems(), IsEmpty());

    EnterLevel(kTestLevel);
    EXPECT_TRUE(FindFirst<GemDoor>()->triggered);
    EXPECT_TRUE(PassageIsOpen());
}

TEST_F(TreasureTest, ARewardBoxOpensToAFullHoldAndPaysOnce) {
    Play({".....", ".....", "1.B..", ".....", "....."}, "legend { B { saved: RewardBox } }");
    const Ref<RewardBox> box = FindFirst<RewardBox>();
    box->gemRewardCount = 3;
    Lift(&box->Object());
    // This hold is longer than the 1.2 seconds that open the box further down, so it is being
    // carried that keeps it shut here.
    Hold("Special", 1.5f);
    Release("Grab");
    RunSeconds(0.5f);
    // Two holds of 0.7 seconds make 1.4 together, more than the 1.2 that suffice in one go. The
    // box stays shut because a hold that is let go starts again from nothing.
    Hold("Special", 0.7f);
    Hold("Special", 0.7f);
    EXPECT_FALSE(box->opened);

    Hold("Special", 1.2f);
    EXPECT_THAT(Gems(), SizeIs(3));
    // The score goes up by one for the whole box, not by one for each of its three gems.
    EXPECT_EQ(LiveSave().scoreTotalGemsCollected, 1);
    Relaunch();
    EnterLevel(kTestLevel);
    // The emptied box must not come back, or it would pay again after each restart, while the gems
    // it gave are items of their own and are saved.
    EXPECT_FALSE(FindFirst<RewardBox>());
    EXPECT_THAT(Gems(), SizeIs(3));
}

TEST_F(TreasureTest, ABoxSavedOpenStaysOpenAndGivesNothing) {
    // Cell(0, 0) is at 20, 20 in the level, so the box stands two cells east of the digger. Its
    // data marks it as opened before anybody has touched it.
    Play({"1...."}, "saved: [{ template: RewardBox  at: [22 20]  data: opened }]");
    EnterLevel(kTestLevel);
    EXPECT_TRUE(FindFirst<RewardBox>()->opened);
    // An opened box refuses to be picked up, which the false result tells.
    EXPECT_FALSE(FindFirst<RewardBox>()->OnPickup(Player()));
    EXPECT_THAT(Gems(), IsEmpty());
}

TEST_F(TreasureTest, AnIdolIsLostOnceToAPitOrToHarmButNeverToALoad) {
    Play({"....oo", "1.I.oo", "....oo"}, "legend { I { saved: Idol } }");
    EnterLevel(kTestLevel);
    // The change of level has just removed the first idol along with its scene. That must not
    // count as a loss, or the idol would be both saved and listed as lost.
    EXPECT_THAT(LiveSave().lostItems, IsEmpty());
    Lift(&FindFirst<Idol>()->Object());
    CarryTo(Cell(4.1f, 1));
    ASSERT_TRUE(RunUntil([] { return !FindFirst<Idol>(); }));
    EXPECT_THAT(LiveSave().lostItems, ElementsAre("Idol"));

    // Destroyed directly, with no pit involved, the idol is still noted. The list keeps
    // duplicates, one entry for each idol lost.
    Put("Idol", Cell(0, 0))->Destroy();
    RunFrames();
    EXPECT_THAT(LiveSave().lostItems, ElementsAre("Idol", "Idol"));
}

TEST_F(TreasureTest, WhatIsOnItsWayOutIsNotSavedToComeBack) {
    // The pits are Cell(3, 3), with ground on its east side, and a block two cells wide at columns
    // 4 and 5. The two bridges below depend on that difference.
    Play({"...o..", "....oo", "1.I.oo", "D...oo"},
         "legend { I { saved: Idol }  D { saved: Support_Level1  data: deployed } }");
    EnterLevel(kTestLevel);
    Lift(&FindFirst<Idol>()->Object());
    CarryTo(Cell(4.1f, 1));
    // The loss is noted while the idol itself still exists, and that moment, when it could be both
    // saved and listed, is the one under test.
    ASSERT_TRUE(RunUntil([] { return !LiveSave().lostItems.empty(); }));
    FindFirst<Support>()->OnBreak();
    const auto layBridge = [](Vec3 pit) {
        // The bridge starts one cell west of the pit and is laid eastwards across it.
        const Ref<SpecialBridge> bridge = Put("Bridge", pit - kRight)->Get<SpecialBridge>();
        bridge->TryToBridge(Direction::East, LevelGrid::Instance()->GetTileAt(pit)->Get<TilePit>());
        return bridge;
    };
    // Cell(4, 0) has another pit behind it, so a bridge laid there finds no far side and is lost.
    // Cell(3, 3) has ground beyond it and can be bridged.
    const Ref<SpecialBridge> lost = layBridge(Cell(4, 0));
    const Ref<SpecialBridge> laid = layBridge(Cell(3, 3));
    // If one of them had already gone, the checks after the restart would pass without showing
    // anything about saving.
    ASSERT_TRUE(FindFirst<Idol>() && FindFirst<Support>() && lost && laid) << "all are still on their way out";

    Relaunch();
    EnterLevel(kTestLevel);
    EXPECT_THAT(Saved("Idol"), IsEmpty()) << "it is among the lost items instead";
    EXPECT_THAT(LiveSave().lostItems, ElementsAre("Idol"));
    EXPECT_THAT(FindAll<Support>(), IsEmpty());
    EXPECT_THAT(Saved("Bridge"), IsEmpty());
    // The bridge that held comes back as a tile of the grid, not as an item, which is why no saved
    // Bridge is left either.
    EXPECT_EQ(KindAt(3, 3), TileName::Bridge);
}

TEST_F(TreasureTest, LostItemsComeBackAsFarAsThereArePlacesAndAreThenSaved) {
    Play({".....oo", "..L..oo", ".......", "1......"}, "legend { L { scene: LostAndFound } }");
    LiveSave().SetLostItems({"NoSuchThing", "Idol"});
    // Four gems go into the pits, the last one where the four pit cells meet. With the two names
    // set above, the list then holds six entries.
    for (const Vec3& pit : {Cell(5, 2), Cell(6, 2), Cell(5, 3), Cell(5.5f, 2.5f)}) Put("GemLava", pit);
    ASSERT_TRUE(RunUntil([] { return Gems().empty(); }));

    EnterLevel(kTestLevel);
    EXPECT_THAT(Saved("Idol"), SizeIs(1));
    EXPECT_THAT(Gems(), SizeIs(3));
    // Four places were filled, by the idol and three gems. The unknown name took none of them and
    // stays in the list, followed by the one gem that found no room.
    EXPECT_THAT(LiveSave().lostItems, ElementsAre("NoSuchThing", "GemLava"));
    EnterLevel(kTestLevel);
    // The three gems from before were saved as ordinary items and the last one now gets its turn,
    // which makes four.
    EXPECT_THAT(Gems(), SizeIs(4));
}

TEST_F(TreasureTest, ARunestoneIsSavedDugAndDropsOneThingThatHasAChance) {
    Play({"1.R.."}, "legend { R { saved: Runestone } }");
    EnterLevel(kTestLevel);
    const Ref<Runestone> stone = FindFirst<Runestone>();
    // The drops are set after the reload, on the stone that is really dug. With chances of 0 and 1
    // the outcome is certain: a gem and never the idol.
    stone->drops = {{Resources().Template("Idol"), 0}, {Resources().Template("GemLava"), 1}};
    Approach(&stone->Object());
    Hold("Action", 3);
    EXPECT_FALSE(stone);
    EXPECT_THAT(Gems(), SizeIs(1));

    const Ref<Runestone> hitTwice = Put("Runestone", Cell(4, 0))->Get<Runestone>();
    hitTwice->drops = {{Resources().Template("GemLava"), 1}};
    // Both hits land before a frame has passed, so the stone may still exist at the second. It
    // must drop once only: the gems go from one to two, not to three.
    hitTwice->OnDamage(100, {});
    hitTwice->OnDamage(100, {});
    EXPECT_THAT(Gems(), SizeIs(2));
}

TEST_F(TreasureTest, EveryItemSurvivesARestartAndARideAndCanStillBeLifted) {
    for (const char* level : {"UpperDigSite", "LowerDigSite"}) {
        // Both levels have the same origin and layout, with the elevator at Cell(1, 5), so an item
        // that rode along is expected at the same coordinates below.
        DefineLevel(level, R"(world: DigSite  version: 1.0000.00.01  origin: [20 20]
            legend { E { tile: Pit  scene: Elevator } }
            map: ["ooo" "oEo" "ooo" "..." "..." "..." "..."])");
    }
    // Places on the platform, clear of the first spawn point.
    const std::vector<std::pair<std::string, Vec3>> items{
        {"Lamp", Cell(0, 6)},          {"Dynamite", Cell(0, 5.3f)}, {"Barrel", Cell(2, 6)},
        {"Bridge", Cell(1.95f, 5.2f)}, {"Platform", Cell(2, 4.3f)}, {"RewardBox", Cell(1, 5.75f)},
        {"Idol", Cell(1.3f, 4.2f)},    {"GemLava", Cell(1.2f, 5)},
    };
    // Checks that there is exactly one of each item, near its place and free again, with a body
    // and no parent. A failing ASSERT leaves only this lambda, so the test goes on after it.
    const auto expectAll = [&](Vec3 offset) {
        for (const auto& [name, place] : items) {
            SCOPED_TRACE(name);
            const auto found = Saved(name);
            ASSERT_THAT(found, SizeIs(1));
            EXPECT_THAT(found[0]->Position(), IsNear(place + offset, 0.15f));
            EXPECT_TRUE(found[0]->Get<Rigidbody>() && !found[0]->Object().Parent());
        }
    };

    EnterLevel("UpperDigSite");
    // Four cells south of the platform there is firm ground, so the restart is tested first
    // without the elevator playing a part.
    const Vec3 outside{0, 0, -4};
    for (const auto& [name, place] : items) Put(name, place + outside);
    RunSeconds(0.5f);
    Relaunch();
    EnterLevel("UpperDigSite");
    expectAll(outside);

    // The items are moved rather than made anew, so those that ride are the ones that came through
    // the restart.
    for (const auto& [name, place] : items) Saved(name).at(0)->Object().SetPosition(place);
    RunSeconds(0.5f);
    // The direction has to be set before the level is entered, as it makes the change a ride down.
    Loader::Instance()->elevatorDir = Loader::ElevatorDirection::down;
    EnterLevel("LowerDigSite");
    expectAll({});
    EXPECT_THAT(LiveSave().lostItems, IsEmpty());
    for (const auto& [name, place] : items)
        EXPECT_TRUE(Player()->ForceGrab(Saved(name).at(0)->Get<ICanCarry>())) << name;
}

TEST_F(TreasureTest, TheVaultsGemLiesByItsSlabAndOpensTheTreasury) {
    Launch();
    EnterLevel("07DigSite");
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    grid->DestroyTile(grid->GetTileAt(7, 24));  // the rock by the slab, under the shaft of daylight
    RunFrames(2);
    ASSERT_THAT(Gems(), SizeIs(1));
    // The gate must be shut beforehand, or the walk at the end would prove nothing.
    EXPECT_FALSE(WalkTo({11, 0, 31}));

    Player()->Object().SetPosition({9, 0, 24});
    Lift(Gems()[0]);
    CarryTo({11, 0, 26});
    ASSERT_TRUE(RunUntil([] { return Gems().empty(); }, 2));
    // The show at a slab takes about five seconds, as the first test measures, so six are enough
    // to get control back.
    RunSeconds(6);
    EXPECT_TRUE(WalkTo({11, 0, 31})) << "through the treasury's gate";
}

TEST_F(TreasureTest, ASporeWaitsForADiggerToComeNearThenDriftsToThemForItsCoinsOnce) {
    // The motes hang at Cell(4, 0) and Cell(8, 0), and the digger starts four cells from the
    // nearer one.
    Play(
        {"1.......s"},
        R"(saved: [{ template: SporeMote  at: [24 20]  height: 0.8 } { template: SporeMote  at: [28 20]  height: 0.8 }])");
    const Vec3 far = Cell(8, 0) + kUp * 0.8f;
    RunSeconds(1);
    ASSERT_THAT(Saved("SporeMote"), SizeIs(2));
    EXPECT_EQ(LiveSave().cash, 0);
    const Vec3 waiting = Saved("SporeMote")[0]->Position();

    // Out of its reach, it waits; within it, it comes to the digger.
    RunSeconds(1);
    EXPECT_THAT(Saved("SporeMote")[0]->Position(), IsNear(waiting, 0.01f));
    // From 2.5 the near mote is 1.5 cells away and the far one 5.5, so only the first is within
    // reach.
    ASSERT_TRUE(WalkTo(Cell(2.5f, 0)));
    EXPECT_TRUE(RunUntil([&] { return Saved("SporeMote").size() == 1; }, 4));
    EXPECT_EQ(LiveSave().cash, 10);
    // The collected mote is gone from the list, so index 0 is now the far one, which must not have
    // stirred.
    EXPECT_THAT(Saved("SporeMote")[0]->Position(), IsNear(far, 0.01f));

    EnterLevel(kTestLevel);
    EXPECT_THAT(Saved("SporeMote"), SizeIs(1));
}

}  // namespace
}  // namespace Tarnwick
