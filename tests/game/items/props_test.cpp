/*
 * Tries out the loose things of a level, from furniture, cobwebs and levers to vents and lava, by
 * having a digger use, drag, sweep or walk past them. Most tests lay out a lane with PlayLane,
 * place a prop at a distance with Put or Make, act, and then read events, sounds and positions.
 * TakeSounds hands over what has been heard since the last call and empties the log, so a call
 * whose result is dropped clears away earlier noise.
 */
#include "engine/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/key_frame_relays.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/items/damage_trigger.h"
#include "game/items/draggable.h"
#include "game/items/shape_effects.h"
#include "game/items/sweep_interact.h"
#include "game/items/tile_watcher.h"
#include "game/items/trigger_volumes.h"
#include "game/items/use_interact.h"
#include "game/players/digger_test.h"
#include "game/progression/cheevo_manager.h"

namespace Tarnwick {
namespace {

class PropsTest : public DiggerTest {
protected:
    Ref<SceneObject> Make(const std::string& text, Vec3 position) {
        // A number in the name keeps each definition apart, so one test can make several props.
        const std::string name = fmt::format("TestProp{}", ++made);
        DefineTemplate(name, text);
        const Ref<SceneObject> prop = Put(name, position);
        RunFrames(2);
        return prop;
    }
    void Act() {
        Tap("Action");
        RunSeconds(1);
    }
    /// The number of times that the event has been raised.
    const int& Count(Event<>& event) {
        // The subscribed lambda shares ownership of the counter, so the returned reference stays
        // good for as long as the event keeps the subscription.
        const auto count = std::make_shared<int>();
        event.Subscribe(this, [count] { ++*count; });
        return *count;
    }

private:
    int made = 0;
};

TEST_F(PropsTest, FurnitureIsDraggedUprightAndFoundThereOnTheNextVisit) {
    PlayLane("........");
    for (const char* name : {"DraggableStool", "DraggableCrate"}) {
        SCOPED_TRACE(name);
        Player()->Object().SetPose(Along(4), AngleAxis(90, kUp));
        const Ref<SceneObject> thing = Put(name, Along(4.7f));
        RunSeconds(0.3f);
        Press("Grab");
        RunSeconds(0.2f);
        Walk(-kEast, 0.9f);
        Press("Modifier R");
        RunSeconds(0.5f);
        // Grab is let go while the modifier is still held, and the thing must even so end upright
        // and with no constraints left on its body.
        Release("Grab");
        RunSeconds(0.5f);
        Release("Modifier R");
        const Vec3 left = thing->Position();
        EXPECT_LT(left.x, Along(3.7f).x);
        EXPECT_GT(thing->Up().y, 0.99f);
        EXPECT_EQ(thing->Get<Rigidbody>()->constraints, Constraints::None);

        Loader::Instance()->DoSaveLoadMap();
        ASSERT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "Map" && !Loader::Instance()->loading; }));
        ChangeLevel();
        ASSERT_EQ(FindAll<Draggable>().size(), 1);
        EXPECT_THAT(FindFirst<Draggable>()->Position(), IsNear(left, 0.1f));
        // Removed so that the next piece of furniture is again the one Draggable in the level.
        FindFirst<Draggable>()->OnCrush();
        RunFrames();
    }
}

TEST_F(PropsTest, ASavedMassIsReadWithAPointOrACommaAndAnUnusableOneIsPassedOver) {
    PlayLane("....");
    // Both 2.5 and 2,5 give 2.5. Zero, a negative, an empty text, a word and 1e300, which is too
    // large for a float, leave the stool at its own 8.
    const std::pair<const char*, const char*> cases[] = {{"2.5", "2.5"}, {"2,5", "2.5"}, {"0", "8"},    {"-3", "8"},
                                                         {"", "8"},      {"oak", "8"},   {"1e300", "8"}};
    for (const auto& [saved, expected] : cases) {
        // A new stool for each case, so that 8 can't be left over from the one before.
        const Ref<Draggable> stool = Put("DraggableStool", Along(2))->Get<Draggable>();
        stool->ProcessExtraData(saved);
        EXPECT_EQ(stool->GetExtraData(), expected) << saved;
        EXPECT_EQ(stool->myRigidbody->mass, std::stof(expected)) << saved;
    }
}

TEST_F(PropsTest, ACrushedStoolLetsItsHolderGo) {
    PlayLane("......");
    const Ref<Draggable> stool = Put("DraggableStool", Along(0.7f))->Get<Draggable>();
    Press("Grab");
    ASSERT_TRUE(RunUntil([] { return Player()->IsDragging(); }, 1));
    EXPECT_TRUE(stool->OnCrush());
    RunFrames(2);
    EXPECT_FALSE(Player()->IsDragging());
    EXPECT_TRUE(CanWalk());
}

TEST_F(PropsTest, ACobwebTakesThreeStrokesAndACrateThreeBlows) {
    PlayLane("....");
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"Cobweb", {"Dirt_Sweep", "Dirt_Sweep", "Dirt_Sweep"}},
        {"BreakableCrate", {"Crate_Hit", "Crate_Hit", "Crate_Break"}},
    };
    for (const auto& [name, sounds] : cases) {
        const Ref<SceneObject> thing = Put(name, Along(0.8f));
        // Drops what was heard before, so the first stroke isn't charged with it.
        TakeSounds();
        std::vector<std::string> heard;
        for (int press = 0; press < 3; ++press) {
            // The reference turns false when the thing is destroyed, which must not happen before
            // the third press.
            ASSERT_TRUE(thing) << name << " went after " << press;
            Act();
            for (const std::string& sound : TakeSounds()) {
                // Leaves out the digger's own sounds and keeps the part after the last slash:
                // event:/SFX/Dirt_Sweep becomes Dirt_Sweep.
                if (!sound.starts_with("event:/SFX/Player")) heard.push_back(sound.substr(sound.rfind('/') + 1));
            }
        }
        EXPECT_FALSE(thing) << name;
        EXPECT_EQ(heard, sounds) << name;
    }
}

TEST_F(PropsTest, ThingsWithoutAColliderAnswerPressesNearThem) {
    PlayLane("......");
    const std::string text = "UseInteract { useOnce: true }  SweepInteract { dirtiness: 1.5 }";
    const Ref<SceneObject> near = Make(text, Along(0.7f));
    const int& uses = Count(near->Get<UseInteract>()->onUse);
    const int& sweeps = Count(near->Get<SweepInteract>()->onSweep);
    const int& cleanings = Count(near->Get<SweepInteract>()->onClean);
    const int& farUses = Count(Make(text, Along(2))->Get<UseInteract>()->onUse);
    for (int press = 0; press < 3; ++press) Act();
    // Three presses give a single use because of useOnce, and the prop at 2 is out of reach of all
    // of them.
    EXPECT_EQ(std::vector({uses, sweeps, cleanings, farUses}), std::vector({1, 1, 1, 0}));

    const Ref<SceneObject> lever = Put("FloorLever", Along(0.8f));
    const int& pulls = Count(lever->Get<UseInteract>()->onUse);
    RunFrames(2);
    Act();
    EXPECT_EQ(pulls, 1);
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/Switch_Press"));

    // The lab's bell pull rings its bell at the bottom of the throw, and the bell glints as it is struck.
    lever->Destroy();
    const Ref<SceneObject> bell = Put("LabBell", Along(3));
    // The two are separate objects, so the pull has to be told which animator to set off.
    Put("LabBellPull", Along(0.8f))->Get<AnimKeyTrigger>()->targetAnimator = bell->Get<Animator>();
    RunFrames(2);
    Tap("Action");
    RunSeconds(0.4f);
    EXPECT_FALSE(bell->FindBelow("Glints")->Get<ParticleSystem>()->Particles().empty());
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/Lab_Bell"));
}

TEST_F(PropsTest, ATrapHighAboveHarmsTheFloorBelowAndAWatcherSeesItsTileGo) {
    PlayLane("...s..s");
    // A scene names the tile by its cell.
    const Vec3 cell = Along(6);
    const Ref<TileWatcher> watcher =
        Make(fmt::format("TileWatcher {{ watchTheseCells: [[{} {}]] }}", cell.x, cell.z), {})->Get<TileWatcher>();
    RunFrames(1);
    ASSERT_EQ(watcher->watchTheseTiles, std::vector({LevelGrid::Instance()->GetTileAt(cell)}));
    const int& any = Count(watcher->onTileDestroyed);
    const int& watched = Count(watcher->onWatchedTileDestroyed);
    const int& cleared = Count(watcher->onAllBreakblesCleared);
    const auto spring = [&](Vec3 place) {
        // The trigger hangs 2 above the floor with a radius of 0.4, so it reaches the tile only if
        // its harm is carried down to the floor.
        Make("DamageTrigger { explodeThese: [Tile Player]  radius: 0.4 }", place + 2.0f * kUp)->Send("DoDamage");
        RunFrames(4);
    };

    spring(Along(3));
    EXPECT_EQ(std::vector({any, watched, cleared}), std::vector({1, 0, 0}));
    // The tile at 3 wasn't watched and counted as any tile. The one at 6 is both the watched tile
    // and the last of the two s tiles in the lane, so all three counts rise: 1, 0, 0 becomes 2, 1,
    // 1.
    spring(Along(6));
    EXPECT_EQ(std::vector({any, watched, cleared}), std::vector({2, 1, 1}));

    const Ref<SceneObject> stool = Put("DraggableStool", Along(2));
    Put("Shockwave", Along(1));
    EXPECT_TRUE(RunUntil([&] { return Player()->IsDown() && stool->Position().x > Along(2.3f).x; }, 2));
}

TEST_F(PropsTest, BreakingIntoTheSporeFieldsNotePocketIsHeardAndLightsIt) {
    EnterLevel("17Mushroom");
    const Ref<SceneObject> found = Object("NotePocket/Found");
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    grid->GetTileAt(Vec2(37, 26))->OnDig(100);
    RunFrames(4);
    EXPECT_FALSE(found->IsActive()) << "by a tile beside the pocket";
    TakeSounds();
    grid->GetTileAt(Vec2(38, 26))->OnDig(100);
    RunFrames(4);
    EXPECT_TRUE(found->IsActive());
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Secret_Found"), 1);
    grid->GetTileAt(Vec2(39, 27))->OnDig(100);
    RunFrames(4);
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Secret_Found"), 0) << "once";
}

TEST_F(PropsTest, AWalkStirsEachPropOnTheWay) {
    PlayLane(".........");
    // fireOnce is switched off, so the one entry and one exit counted come from the walk and not
    // from a limit.
    const Ref<EventTriggerTrigger> zone =
        Make("base: LessonZone  EventTriggerTrigger { fireOnce: false }", Along(2))->Get<EventTriggerTrigger>();
    const int& entries = Count(zone->onTriggerEnter);
    const int& exits = Count(zone->onTriggerExit);
    Put("RustlingFern", Along(2));
    const Ref<ParticleSystem> ripples = Put("Puddle", Along(4))->GetInChildren<ParticleSystem>();
    const Ref<SceneObject> blade = Put("GrassTuft", Along(4.5f))->Child(0);
    const Ref<SceneObject> head = Put("WatchingFlower", Along(6))->Find("Head");

    ASSERT_TRUE(WalkTo(Along(4)));
    RunSeconds(3);
    EXPECT_EQ(std::vector({entries, exits}), std::vector({1, 1}));
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Prop_Rustle"), 1);
    EXPECT_TRUE(ripples->IsEmitting());
    EXPECT_GT(blade->Forward().x, 0.5f);
    // The flower stands at 6 and the digger at 4, so the head faces west. Once the digger is back
    // at 0, the head returns to facing south and the blade's forward swings back north.
    EXPECT_LT(head->Forward().x, -0.9f);

    ASSERT_TRUE(WalkTo(Along(0)));
    RunSeconds(3);
    EXPECT_FALSE(ripples->IsEmitting());
    EXPECT_GT(blade->Forward().z, 0.99f);
    EXPECT_LT(head->Forward().z, -0.9f);
}

TEST_F(PropsTest, TurningAMeshTwiceTurnsItOnceAndLeavesOtherUsersAlone) {
    PlayLane("....");
    const Ref<SceneObject> turned = Make("model: Puddle  RotateMesh {}", Along(2));
    const Asset<Mesh> shared = turned->Get<MeshRenderer>()->GetMesh();
    const Vec3 size = shared->LocalBounds().Size();
    // Each turn swaps the x and z extents, so a second one would bring the old size back and fail
    // the check.
    for (int call = 0; call < 2; ++call) turned->Send("RotateTheMesh");
    EXPECT_THAT(turned->Get<MeshRenderer>()->GetMesh()->LocalBounds().Size(),
                IsNear(Vec3(size.z, size.y, size.x), 0.01f));
    // The turned mesh must be a copy, as others may use the shared one.
    EXPECT_EQ(shared->LocalBounds().Size(), size);
}

TEST_F(PropsTest, DuzodNoticesTheElevatorOnce) {
    Play({".ooo.", ".oEo.", ".ooo.", ".....", "....."}, "legend { E { tile: Pit  scene: Elevator } }");
    const Ref<SceneObject> duzod = Put("Duzod", Cell(2, 0));
    // Cell 2, 0 is open floor and 2.7, 3.6 lies on the platform, whose middle is at 2, 3. Duzod is
    // thus brought aboard twice, yet one notice is expected.
    for (const Vec3& place : {Cell(2, 0), Cell(2.7f, 3.6f), Cell(2, 0), Cell(2.7f, 3.6f)}) {
        duzod->SetPosition(place);
        RunFrames(5);
    }
    EXPECT_EQ(std::ranges::count(TakeLog(Log::Level::Info), "DUZOD!"), 1);
    EXPECT_TRUE(CheevoManager::Instance()->Achieved("DUZOD"));
}

TEST_F(PropsTest, TheLavaUnderAPitSplashesACrateThatFallsInButNotADigger) {
    PlayLane("..oo...");
    // The pits are at 2 and 3, so the lava is centred on 2.5 and stretched to twice its width to
    // fill both.
    Put("LavaPit", Along(2.5f))->SetLocalScale({2, 1, 1});
    Put("DraggableCrate", Along(2) + kUp * 0.3f);
    RunSeconds(1);
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Lava_Splash"), 1);

    Walk(kEast, 1.5f);
    RunSeconds(1);
    EXPECT_LT(Player()->Position().y, -0.5f) << "the digger walked into the lava";
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Lava_Splash"), 0);
}

TEST_F(PropsTest, ADiggerCaughtInAVentsBlastLetsGoButCanHaulPastBetweenBlasts) {
    PlayLane(".......");
    const Ref<SceneObject> vent = Put("SteamVent", Along(2.5f));
    Put("DraggableCrate", Along(3.2f));
    Player()->Object().SetPosition(Along(2));
    RunSeconds(0.6f);
    Press("Grab");
    // A short shove brings the digger within 0.4 of the vent with the crate still in hand, in
    // range of the next blast.
    Walk(kEast, 0.2f);
    ASSERT_TRUE(Player()->IsDragging());
    EXPECT_LT(Distance(Player()->Position(), vent->Position()), 0.4f);

    EXPECT_TRUE(RunUntil([] { return !Player()->IsDragging(); }, 4));
    EXPECT_TRUE(Object("Gust")->IsActive());
    EXPECT_FALSE(Object("Wisps")->IsActive());
    EXPECT_EQ(std::ranges::count(TakeSounds(), "event:/SFX/Vent_Steam"), 1);
    Release("Grab");

    // Once it has blown, the steam thins to wisps and the way is clear for a while.
    EXPECT_TRUE(RunUntil([&] { return !Object("Gust")->IsActive(); }, 2));
    EXPECT_TRUE(Object("Wisps")->IsActive());
    Press("Grab");
    // Two seconds fit into the pause between blasts, and the vent itself must not have been
    // dragged off.
    RunSeconds(2);
    EXPECT_TRUE(Player()->IsDragging());
    EXPECT_THAT(vent->Position(), IsNear(Along(2.5f), 0.01f));
}

}  // namespace
}  // namespace Tarnwick
