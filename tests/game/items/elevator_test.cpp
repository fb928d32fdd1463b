/*
 * Rides the elevator between two small dig sites and checks what survives a trip: the riders'
 * places, the cargo, the gate and the offer of the next ride. RideToMap holds the ride button
 * until the map is up and loading is over; StartArrival then sets a direction, loads the next
 * level and returns while the platform is still moving. Asserts right after StartArrival therefore
 * see mid-travel, and those after allowInput returns see the arrival. Places are given through At,
 * relative to the platform, so they compare across levels with different origins.
 */
#include "game/items/elevator.h"

#include "engine/base/record.h"
#include "engine/physics/rigidbody.h"
#include "game/core/save_with_level.h"
#include "game/items/elevator_change_button.h"
#include "game/items/elevator_platform.h"
#include "game/items/gate.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/special_prompt.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using Way = Loader::ElevatorDirection;

/// Two levels, whose elevators stand in different places, and a map on which nothing happens.
class ElevatorTest : public GameTest {
public:
    void SetUp() override {
        DefineScene("Map", "/Nothing {}");
        for (const auto& [name, origin] : {std::pair{"UpperDigSite", "[20 20]"}, {"LowerDigSite", "[5 30]"}}) {
            // The doubled braces are fmt's escapes for literal ones, so the origin is the one
            // thing filled in.
            DefineLevel(name, fmt::format(R"(world: DigSite  version: 1.0000.00.01  origin: {}
                legend {{ E {{ tile: Pit  scene: Elevator }} }}
                map: [".ooo." ".oEo." ".ooo." "....." "....." "....."])",
                                          origin));
        }
    }

    static Ref<Elevator> Lift() { return FindFirst<Elevator>(); }
    /// From the middle of the platform.
    static Vec3 At(float east, float north) { return Lift()->Position() + Vec3(east, 0, north); }
    // Runs from 0, open, to 1, shut.
    static float Door() { return Lift()->elevatorGate->gateCurrentValue; }
    static Ref<SceneObject> Put(const char* name, Vec3 place) {
        return Instantiate(Resources().Template(name), {place});
    }
    static std::vector<Ref<SceneObject>> Gems() { return Scenes().FindTagged("Gem"); }

    /// Whether the hold bar of the ride is up.
    static bool RideOffered() {
        const Ref<SpecialPrompt> bar = Lift()->useSpecial->GetInChildren<SpecialPrompt>(Inactive::Include);
        return bar && bar->myAnimator.GetBool("Visible");
    }

    void RideToMap() {
        // The gate needs about a second of holding to shut, as half a second brings it to about
        // 0.5, so 1.2 is enough to leave. A failed ASSERT in a helper ends the helper, not the
        // test that called it.
        Hold("Special", 1.2f);
        ASSERT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "Map" && !Loader::Instance()->loading; }));
    }
    /// Runs until the platform has set off.
    void StartArrival(const std::string& level, Way way) {
        // Set before the load, because the arriving elevator takes its side from it: down brings
        // the riders in from above the floor, up from below.
        Loader::Instance()->elevatorDir = way;
        Loader::Instance()->LoadLevelWithoutSaving(level);
        ASSERT_TRUE(RunUntil([] { return Lift() && Lift()->inMotion; }));
        RunSeconds(0.5f);
    }
};

TEST_F(ElevatorTest, RidersAndCargoKeepTheirPlacesOnATripAndOverARestart) {
    EnterLevel("UpperDigSite", 2);
    Put("GemDigSite", At(0.9f, 0.7f));
    Put("GemLava", At(0, -3));
    ASSERT_TRUE(WalkTo(At(-0.7f, 0.6f)));
    // Kept as an offset from the platform's middle, since the next level's elevator stands
    // elsewhere.
    const Vec3 place = Player()->Position() - At(0, 0);
    RideToMap();
    EXPECT_EQ(LiveSave().levelProgress, 1);

    StartArrival("LowerDigSite", Way::down);
    EXPECT_GT(Player()->Position().y, 3);
    EXPECT_FALSE(Player()->allowInput);
    EXPECT_EQ(Door(), 1);
    ASSERT_TRUE(RunUntil([] { return Player()->allowInput; }));
    EXPECT_THAT(Player()->Position(), IsNear(At(0, 0) + place, 0.1f));
    EXPECT_THAT(Player()->Object().Forward(), IsNear(Vec3(0, 0, -1), 0.05f)) << "facing out through the gate";
    // The gem on the deck has come along; the one three units out in front stayed behind in the
    // upper level.
    ASSERT_THAT(Gems(), SizeIs(1));
    EXPECT_THAT(Gems()[0]->Position(), IsNear(At(0.9f, 0.7f), 0.1f));
    // On arrival the cargo is loose again: it has a body of its own and no longer hangs from a
    // parent.
    EXPECT_TRUE(Gems()[0]->Get<Rigidbody>() && !Gems()[0]->Parent());

    // Off the platform when the game is cut short, the player must come back to that spot and not
    // to the deck.
    ASSERT_TRUE(WalkTo(At(-0.7f, -3)));
    Relaunch();
    EnterLevel("LowerDigSite", 2);
    EXPECT_THAT(Player()->Position(), IsNear(At(-0.7f, -3), 0.4f));
    EXPECT_FALSE(Player()->onElevator);
    EXPECT_THAT(Gems(), SizeIs(1));

    EnterLevel("UpperDigSite", 2);
    EXPECT_THAT(Gems(), SizeIs(2)) << "the one left behind, and the cargo";
}

TEST_F(ElevatorTest, RidersWhoHaveJustComeDownAreOfferedTheRideBackOnlyOnceTheyWalkAboutOrHoldIt) {
    EnterLevel("UpperDigSite", 2);
    ASSERT_TRUE(RideOffered()) << "to players who have walked in";
    RideToMap();
    StartArrival("LowerDigSite", Way::down);
    ASSERT_TRUE(RunUntil([] { return Player(0)->allowInput && Player(1)->allowInput; }));
    RunSeconds(1.5f);
    EXPECT_FALSE(RideOffered()) << "to riders who stand where the ride let them go";

    // Whoever holds it all the same is shown the bar, which fills with the door.
    Hold("Special", 0.4f, 1);
    EXPECT_TRUE(RideOffered());
    EXPECT_GT(Door(), 0.2f);
    // Letting go early makes the door fall back open; from about 0.4 it is at 0 again within this
    // time.
    RunSeconds(0.6f);
    EXPECT_EQ(Door(), 0);

    // Coming down again, the same rider is asked once they walk about the deck.
    RideToMap();
    StartArrival("UpperDigSite", Way::down);
    ASSERT_TRUE(RunUntil([] { return Player(0)->allowInput && Player(1)->allowInput; }));
    RunSeconds(1.5f);
    EXPECT_FALSE(RideOffered());
    ASSERT_TRUE(WalkTo(At(0.5f, 0.8f), 1));
    RunSeconds(0.2f);
    EXPECT_TRUE(RideOffered());
}

TEST_F(ElevatorTest, QuittingOnTheWayUpNeitherLosesNorDoublesTheCargo) {
    EnterLevel("LowerDigSite");
    Put("GemDigSite", At(0.9f, 0.7f));
    RideToMap();
    StartArrival("UpperDigSite", Way::up);
    EXPECT_LT(Player()->Position().y, -3);

    // Relaunches with the platform still under way, so the cargo and the rider must be restored at
    // deck height from what was saved by then.
    Relaunch();
    EnterLevel("UpperDigSite");
    ASSERT_THAT(Gems(), SizeIs(1));
    EXPECT_THAT(Gems()[0]->Position(), IsNear(At(0.9f, 0.7f), 0.1f));
    EXPECT_THAT(Player()->Position(), IsNear(At(0, 0), 1));
}

TEST_F(ElevatorTest, TheDoorShutsOnlyWhileHeldWithAllAboardAndNothingInItsWay) {
    EnterLevel("UpperDigSite", 2);
    Hold("Special", 0.5f);
    EXPECT_NEAR(Door(), 0.5f, 0.1f);
    RunSeconds(0.6f);
    EXPECT_EQ(Door(), 0);

    // One of two players is now outside, so holding must not move the door at all.
    ASSERT_TRUE(WalkTo(At(0.5f, -3), 1));
    Hold("Special", 0.5f);
    EXPECT_EQ(Door(), 0);

    // With the absent player gone, the gem in the gateway is the one thing left to block the door.
    // Three seconds of holding would otherwise be ample to leave.
    PlayerManager::Instance()->RemovePlayer(1);
    Put("GemDigSite", At(0.3f, -1.44f));
    Hold("Special", 3);
    RunSeconds(1);
    EXPECT_EQ(Scenes().Active()->Name(), "UpperDigSite");
    EXPECT_EQ(Door(), 0);
}

TEST_F(ElevatorTest, ADoorLockedInANewGameStaysShutUntilItIsOpened) {
    Launch();
    const auto lock = [] {
        if (Lift()) Lift()->CallOpenCloseDoor(false, false);
    };
    Scenes().onLoaded.Subscribe(this, lock);
    EnterLevel("UpperDigSite");
    RunSeconds(1);
    EXPECT_EQ(Door(), 1);

    Lift()->CallOpenCloseDoor(true, false);
    RunSeconds(1.1f);
    EXPECT_EQ(Door(), 0);
}

TEST_F(ElevatorTest, WhatIsLiftedOffFromOutsideIsNoLongerCargo) {
    EnterLevel("UpperDigSite");
    const Ref<SceneObject> fossil = Put("SmallFoot", At(0.5f, -0.9f));
    ASSERT_TRUE(WalkTo(At(-0.5f, -3)));
    // Without this the last check would pass even if the fossil had never been cargo.
    ASSERT_TRUE(fossil->Get<SaveWithLevel>()->inElevator);

    // The platform sees neither the digger come nor the fossil go.
    Player()->Object().SetPosition(At(0.5f, -1.3f));
    ASSERT_TRUE(Player()->ForceGrab(fossil->Get<ICanCarry>()));
    Player()->Object().SetPosition(At(0.5f, -3));
    RunSeconds(0.5f);
    EXPECT_FALSE(fossil->Get<SaveWithLevel>()->inElevator);
}

TEST_F(ElevatorTest, BadEntriesOfTheCargoFileAreSkipped) {
    const std::string aboard = SaveTransform{.position = {0.9f, 0, 0.7f}}.ToText();
    const std::string faraway = SaveTransform{.position = {900, 0, 0}}.ToText();
    // Of the four objects the last alone is usable: Gone has no template, ? is no transform, and
    // 900 is far off the platform. Neither player entry counts either, as first is no player
    // number and 0 lies too far away, so one gem and a player at the middle are left.
    const LevelData cargo{
        .levelObjects = {{"Gone", aboard, ""}, {"GemLava", "?", ""}, {"GemLava", faraway, ""}, {"GemLava", aboard, ""}},
        .levelPlayers = {{"first", aboard}, {"0", faraway}}};
    DataFolder().Write("elevatorObjects.json", ToJson(cargo));
    EnterLevel("UpperDigSite");
    EXPECT_THAT(Gems(), SizeIs(1));
    EXPECT_THAT(Player()->Position(), IsNear(At(0, 0), 1));
    EXPECT_THAT(TakeWarnings(), testing::Contains("Tried to load 'Gone' but failed."));

    Lift()->ClearElevator();
    RunFrames();
    EXPECT_THAT(Gems(), IsEmpty());
    EXPECT_FALSE(DataFolder().Exists("elevatorObjects.json"));
}

TEST_F(ElevatorTest, TheUnloadButtonSetsTheCargoDownBeforeTheGateAndKeepsIt) {
    EnterLevel("UpperDigSite");
    for (const float east : {-0.8f, 0.f, 0.8f}) {
        for (const float north : {-0.5f, 0.6f}) Put("GemLava", At(east, north) + Vec3(0, 0.3f, 0));
    }
    const Ref<SceneObject> held = Put("GemDigSite", At(0.5f, -1.3f));
    RunSeconds(0.5f);
    ASSERT_TRUE(Player()->ForceGrab(held->Get<ICanCarry>()));
    RunSeconds(0.2f);

    const Ref<SceneObject> lever = Instantiate(Resources().Template("CargoLever"), {At(2, -2)});
    EXPECT_TRUE(lever->Get<ElevatorChangeButton>()->OnUse(Player()));
    RunSeconds(1);
    EXPECT_THAT(Gems(), SizeIs(7));
    for (const Ref<SceneObject>& gem : Gems()) {
        // The gem in the player's hands is not cargo to be tipped out; it is checked on its own
        // below.
        if (gem == held) continue;
        EXPECT_FALSE(gem->Get<SaveWithLevel>()->inElevator) << gem->name;
        EXPECT_LT(gem->Position().z, At(0, -1.6f).z) << gem->name;
        EXPECT_NEAR(gem->Position().x, At(0, 0).x, 1.3f) << gem->name;
    }
    EXPECT_THAT(held->Position(), IsNear(Player()->Position(), 1.5f));
    Lift()->elevatorPlatform->RefreshElevatorItems();
    EXPECT_THAT(Lift()->elevatorPlatform->elevatorItems, SizeIs(testing::Le(1)));
}

TEST_F(ElevatorTest, AFinishedSkeletonIsUnloadedWhole) {
    DefineTemplate("End", "base: FossilPiece /Front { base: FossilConnector position: [0 0.15 0.5] }");
    EnterLevel("UpperDigSite");
    // The connectors sit 0.5 in front of each piece. South's is at -0.2 + 0.5 = 0.3, and north's,
    // turned round, at 0.8 - 0.5 = 0.3, so they meet and join.
    const Ref<SceneObject> south = Put("End", At(0, -0.2f));
    const Ref<SceneObject> north = Instantiate(Resources().Template("End"), {At(0, 0.8f), AngleAxis(180, kUp)});
    RunSeconds(0.6f);
    ASSERT_EQ(south->Root(), north->Root()) << "The two ends make no skeleton";
    const Vec3 apart = north->Position() - south->Position();

    Lift()->TipOutCargo();
    RunFrames(2);
    EXPECT_LT(south->Position().z, At(0, -1.6f).z);
    EXPECT_THAT(north->Position() - south->Position(), IsNear(apart, 0.05f));
}

TEST_F(ElevatorTest, AnUnreadableCargoFileIsSetAside) {
    // Cut off in the middle of a key, so parsing fails.
    DataFolder().Write("elevatorObjects.json", "{\"levelObj");
    EnterLevel("UpperDigSite");
    EXPECT_THAT(TakeWarnings(), testing::Contains(HasSubstr("can't be read")));
    EXPECT_FALSE(DataFolder().Exists("elevatorObjects.json"));
}

}  // namespace
}  // namespace Tarnwick
