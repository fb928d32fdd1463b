/*
 * Plays doors that open when their outlines hold the right pieces, and the elevator unlock that
 * works without a door. PlayWith builds a small scene from text, and Door, Outline and Fill
 * describe a door, pick one of its outlines and lay the matching piece on it. Completing a door
 * takes the controls and the camera for a while, then frees the elevator and raises the saved
 * progress. The tests therefore let that time pass before they look at the results, or break into
 * it to see that everything is handed back.
 */
#include "game/fossils/schematic_door.h"

#include "engine/render/mesh_renderer.h"
#include "game/camera/player_camera.h"
#include "game/fossils/multi_schematic_goal.h"
#include "game/fossils/piece_test.h"
#include "game/fossils/schematic_door_template.h"
#include "game/fossils/unlock_elevator.h"
#include "game/items/elevator.h"
#include "game/items/gate.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

using testing::ElementsAre;

// Seconds to let pass after the last piece, enough for the whole opening to play out.
constexpr float kUnlockTime = 6;

/// A bare floor with an elevator, in the slot after the lab.
class SchematicDoorTest : public PieceTest {
protected:
    // The floor box is 2 high around y = -1, so its top lies at 0. Levels and progress are set
    // after launching but before entering: the test level has index 1, equal to the progress, so
    // unlocking the next level shows as 2.
    void PlayWith(const std::string& objects) {
        DefineScene(kTestLevel, R"(
            /Floor { BoxCollider { center: [25 -1 25]  size: [50 2 50] } }
            /Elevator { base: Elevator  position: [40 0 40] }
            /Spawn { position: [20 0 20]  SpawnPoint {} })" +
                                    objects);
        Launch();
        PlayerManager::Instance()->chosenLevels = {"Lab", kTestLevel, "Deeper"};
        LiveSave().levelProgress = 1;
        EnterLevel(kTestLevel);
    }

    // `pieces` is a list of template names, each with an @, and `fields` is extra text for the
    // SchematicDoor itself. The door stands at z = 28, which the walking checks rely on.
    static std::string Door(const std::string& name, int x, const std::string& pieces, const std::string& fields = "") {
        return fmt::format(
            "/{} {{ base: WrigglerDoor position: [{} 0 28] SchematicDoor {{ {} }} "
            "/Layout {{ SchematicLayout {{ pieces: [{}] }} }} }}",
            name, x, fields, pieces);
    }

    static Ref<SchematicDoorTemplate> Outline(const std::string& door, int index) {
        return On<SchematicDoor>(door)->templates.at(index);
    }

    // Takes name, place and yaw from the outline, so the piece fits at once and needs no dragging.
    static Ref<FossilPiece> Fill(Ref<SchematicDoorTemplate> outline) {
        return Lay(outline->desiredPiece->Name(), outline->Position(), outline->Object().Euler().y);
    }

    // Looks only at the door named "Door", so it says nothing about a second one.
    static bool IsBarred() { return Object("Door/Gate/Bar")->IsActive(); }

    /// Destroys the object whose shot is running.
    void CutOffAndExpectPlayersBackInCharge(const char* owner) {
        // Without a running shot the checks below would pass for nothing, so the camera has to be
        // under manual control first.
        ASSERT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::Manual);
        Object(owner)->Destroy();
        RunFrames(2);
        EXPECT_TRUE(Player()->allowInput);
        EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::FollowCamera);
    }
};

TEST_F(SchematicDoorTest, PiecesDraggedOntoTheirOutlinesOpenTheDoorForGood) {
    PlayWith(Door("Door", 24, "@SkullBasic @SpineStraight @TailLong"));
    std::vector<Ref<FossilPiece>> pieces;
    for (const auto& outline : On<SchematicDoor>("Door")->templates) {
        EXPECT_FALSE(On<SchematicDoor>("Door")->opened);
        // Laid 3 to the south and turned by 90, so that it must really be hauled and can't snap in
        // from where it lies.
        pieces.push_back(Lay(outline->desiredPiece->Name(), outline->Position() - kForward * 3.0f, 90));
        Settle();
        // Let go about 0.18 from the middle and 15 degrees off, close enough for the outline to do
        // the rest.
        ASSERT_TRUE(hauler.Deliver(pieces.back(), outline->Position() + Vec3(0.1f, 0, -0.15f), 15));
        ASSERT_TRUE(RunUntil([&] { return outline->IsTemplateComplete(); }, 0.5f));
    }
    EXPECT_FALSE(Player()->allowInput);
    // The opening has begun, as the locked controls show, but the bar must not vanish before its
    // time in the sequence.
    EXPECT_TRUE(IsBarred());

    RunSeconds(kUnlockTime);
    EXPECT_THAT(TakeSounds(), testing::IsSupersetOf({"event:/SFX/Schematic_Complete", "event:/SFX/Door_Open"}));
    for (const auto& piece : pieces) EXPECT_FALSE(piece);
    EXPECT_FALSE(FindFirst<Elevator>()->blockingPlatform->IsActive());
    EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::FollowCamera);
    // From just before the door at z = 28 to just behind it, so the way through must really be
    // free.
    EXPECT_TRUE(WalkTo({24, 0, 26}) && WalkTo({24, 0, 30}));

    Relaunch();
    EnterLevel(kTestLevel);
    EXPECT_FALSE(IsBarred());
    // Read after a relaunch, so this comes from the save. The progress must also still be 2, not
    // raised again by the visit.
    EXPECT_TRUE(Outline("Door", 2)->completed);
    EXPECT_EQ(LiveSave().levelProgress, 2);
    EXPECT_THAT(LiveSave().completedSchematics, ElementsAre("WrigglerSchematic"));
}

TEST_F(SchematicDoorTest, AnOutlinePullsInOnlyItsOwnPieceLyingRoughlyRight) {
    // Has to be defined before the scene, whose door refers to it.
    DefineTemplate("Triangle", "base: SpineStraight");
    PlayWith(Door("Door", 24, "@SkullBasic @SpineStraight @Triangle @TailLong"));
    const struct {
        int outline;
        std::string piece;
        float distance;
        float yaw;
        bool pulledIn;
    } cases[] = {
        {0, "SkullBasic", 0.24f, 28, true}, {0, "SkullBasic", 0.27f, 0, false}, {0, "SkullBasic", 0, 32, false},
        {0, "SkullBasic", 0, 178, false},   {0, "SkullRex", 0, 0, false},       {1, "SpineStraight", 0.2f, 160, true},
        {2, "Triangle", 0.2f, 100, true},
    };
    for (const auto& each : cases) {
        const auto outline = Outline("Door", each.outline);
        const auto piece = Lay(each.piece, outline->Position() - kForward * each.distance, each.yaw);
        RunSeconds(0.4f);
        EXPECT_EQ(outline->IsTemplateComplete(), each.pulledIn) << each.piece << " at " << each.yaw;
        // Empties the outline before the next case, which may use the same one.
        piece->Object().Destroy();
        RunFrames(2);
    }
}

TEST_F(SchematicDoorTest, APieceKnockedOffItsOutlineNoLongerCounts) {
    PlayWith(Door("Door", 24, "@SkullBasic @TailLong"));
    const auto skull = Fill(Outline("Door", 0));
    Settle();
    ASSERT_TRUE(Outline("Door", 0)->IsTemplateComplete());

    // Moves the piece 0.5 away after it was counted, too far to be pulled in again. If the outline
    // merely remembered having been filled, the second piece would now open the door.
    skull->Object().SetPosition(skull->Position() - kForward * 0.5f);
    Fill(Outline("Door", 1));
    Settle();
    EXPECT_FALSE(On<SchematicDoor>("Door")->opened);
}

TEST_F(SchematicDoorTest, AGoalOfTwoDoorsIsReachedWithTheSecond) {
    // Switches off what a door would unlock by itself, so that progress and elevator can only come
    // from the goal.
    const std::string leftToGoal = "unlockNextLevel: false  unlockElevator: false";
    PlayWith(Door("Door", 24, "@SkullBasic", leftToGoal) + Door("Other", 30, "@TailLong", leftToGoal) +
             "/Goal { MultiSchematicGoal { useAllDoors: true } }");
    std::vector<std::string> heard;
    On<MultiSchematicGoal>("Goal")->onOneDoorOpened.Subscribe(this, [&] { heard.push_back("one"); });
    On<MultiSchematicGoal>("Goal")->onAllDoorsOpened.Subscribe(this, [&] { heard.push_back("all"); });

    for (const std::string door : {"Door", "Other"}) {
        // Checked before each door, so the second round shows that one open door changed neither
        // the progress nor the elevator.
        EXPECT_EQ(LiveSave().levelProgress, 1);
        EXPECT_TRUE(FindFirst<Elevator>()->blockingPlatform->IsActive());
        Fill(Outline(door, 0));
        RunSeconds(kUnlockTime);
    }
    // The second door raises only the event for all doors, not the one for a single door again.
    EXPECT_THAT(heard, ElementsAre("one", "all"));
    EXPECT_EQ(LiveSave().levelProgress, 2);
    EXPECT_FALSE(FindFirst<Elevator>()->blockingPlatform->IsActive());
}

TEST_F(SchematicDoorTest, AnUnlockThatIsCutOffHandsControlsAndCameraBack) {
    PlayWith(Door("Door", 24, "@SkullBasic"));
    On<SchematicDoor>("Door")->MarkSchematicComplete();
    // Halfway through the opening, while the door's shot still holds the camera.
    RunSeconds(3);
    CutOffAndExpectPlayersBackInCharge("Door");
}

TEST_F(SchematicDoorTest, TheElevatorUnlockOpensTheGateEndsOnItsTargetAndGivesTheCameraBack) {
    PlayWith("/Desk { position: [10 0 10]  BoxCollider { size: [1 2 1] }  UnlockElevator { endTarget: . } }");
    const auto elevator = FindFirst<Elevator>();
    elevator->CallOpenCloseDoor(false, true);
    // Stays empty if the end event is never raised, so the comparison below fails in that case
    // too.
    std::optional<PlayerCamera::CameraState> stateAtEnd;
    On<UnlockElevator>("Desk")->onUnlockEnd.Subscribe(this,
                                                      [&] { stateAtEnd = PlayerCamera::Instance()->GetCameraState(); });
    On<UnlockElevator>("Desk")->PeformUnlock();
    RunSeconds(1);
    EXPECT_FALSE(Player()->allowInput);
    EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::Manual);

    ASSERT_TRUE(RunUntil([] { return Player()->allowInput; }));
    EXPECT_EQ(elevator->elevatorGate->gateCurrentValue, 0);
    EXPECT_THAT(PlayerCamera::Instance()->pivotTransform->Position(), IsNear(Vec3(10, 1, 10), 0.01f));
    // Handed back before the end hook, which may take it again.
    EXPECT_EQ(stateAtEnd, PlayerCamera::CameraState::FollowCamera);
    // Looks once more after two frames, in case something takes the camera back once the unlock
    // has ended.
    RunFrames(2);
    EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::FollowCamera);
}

TEST_F(SchematicDoorTest, AnElevatorUnlockThatIsCutOffHandsControlsAndCameraBack) {
    PlayWith("/Desk { position: [10 0 10]  UnlockElevator { endTarget: . } }");
    On<UnlockElevator>("Desk")->PeformUnlock();
    RunSeconds(1);
    CutOffAndExpectPlayersBackInCharge("Desk");
}

TEST_F(SchematicDoorTest, TheFirstDigSitesSignpostTurnsBackToTheElevatorOnceItsDoorIsOpen) {
    Launch();
    LiveSave().levelProgress = 1;
    // Finds the signpost anew on each call, because entering the level again replaces the object.
    // The direction is told from the side of its origin on which the mesh mainly lies.
    const auto pointsEast = [] {
        const Ref<MeshRenderer> sign = Object("Signpost 22 18")->Get<MeshRenderer>();
        return sign->GetMesh()->LocalBounds().Center().x > 0;
    };
    EnterLevel("01DigSite");
    EXPECT_TRUE(pointsEast()) << "to the dig";
    // Marks the door as opened in the save under its own id. The sign follows when the level is
    // entered again, without the door being played.
    LiveSave().SetItemFlag(FindFirst<SchematicDoor>()->GetUID());
    EnterLevel("01DigSite");
    EXPECT_FALSE(pointsEast()) << "to the elevator";
}

}  // namespace
}  // namespace Tarnwick
