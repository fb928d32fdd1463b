// A new player's first half hour, with the real scenes and nothing but the stick and the buttons.

#include "engine/widgets/selection.h"
#include "game/fossils/complete_skeleton.h"
#include "game/fossils/fossil_connector.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/schematic_door.h"
#include "game/grid/level_grid.h"
#include "game/items/elevator.h"
#include "game/items/treasure_pickup.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/door_opener.h"
#include "support/radio.h"

namespace Tarnwick {
namespace {

class MainRoad : public GameTest {
protected:
    void Push(std::string_view action) {
        Tap(action);
        RunSeconds(0.3f);
    }
    void Nudge(Vec2 tilt) {
        SetStick(tilt);
        RunFrames(3);
        SetStick({});
        RunSeconds(0.5f);
    }
    static bool HasSelected(std::string_view control) {
        const Ref<SceneObject> selected = Selection().Selected();
        return selected && selected->IsActive() && selected->name == control;
    }

    [[nodiscard]] bool CanPlayIn(std::string_view scene) {
        const auto canPlay = [=] {
            return Scenes().Active()->Name() == scene && !Loader::Instance()->loading && Player()->allowInput;
        };
        const bool arrived = RunUntil(canPlay, 20);
        RunSeconds(1.5f);
        return arrived;
    }

    void StartFromTheTitle() {
        Scenes().Load("PreLauncher");
        Hold("Grab", 2.5f);
        ASSERT_TRUE(RunUntil([] { return HasSelected("Play"); }));
        Push("Submit");
        for (int press = 0; press < 3; ++press) Push("Action");
    }

    void RideTo(std::string_view level) {
        ASSERT_TRUE(explorer.GoTo(Loader::Instance()->GetElevatorPosition() + Vec3(-0.8f, 0, -0.3f)));
        Hold("Special", 1.5f);
        // The map moves on to the level that was just unlocked.
        ASSERT_TRUE(RunUntil([] { return HasSelected("Depth"); }, 20));
        Push("Submit");
        ASSERT_TRUE(CanPlayIn(level));
    }

    void BuildAndHandInATadpole() {
        const Ref<FossilPiece> skull = opener.Unearth("Skull");
        const Ref<FossilPiece> tail = opener.Unearth("Tail");
        const std::optional<Vec3> clearing = Explorer::ClearingNear(workplace, {2, 1});
        ASSERT_TRUE(skull && tail && clearing);
        ASSERT_TRUE(explorer.Haul(skull, *clearing + kRight, 0));
        ASSERT_TRUE(explorer.Haul(tail, *clearing - kRight, 0));
        ASSERT_TRUE(explorer.BrushClean(skull) && explorer.BrushClean(tail));
        ASSERT_TRUE(Hauler(*this).Attach(tail->connectors[0], skull->connectors[0]));
        ASSERT_TRUE(FindFirst<CompleteSkeleton>());

        ASSERT_TRUE(explorer.Approach(tail->Position()));
        Hold("Special", 2);
        ASSERT_TRUE(RunUntil([&] { return !skull && !tail; }));
        RunSeconds(2);
        for (const Ref<TreasurePickup>& pile : FindAll<TreasurePickup>()) {
            if (pile && Distance(pile->Position(), *clearing) < 4) (void)WalkTo(pile->Position(), 0, 0.3f);
        }
        RunSeconds(2);
    }

    static std::vector<std::string> Cargo() {
        std::vector<std::string> names;
        for (const Ref<FossilPiece>& piece : FindAll<FossilPiece>()) {
            if (Distance(piece->Position(), Loader::Instance()->GetElevatorPosition()) < 1.5f)
                names.push_back(piece->Name());
        }
        return names;
    }

    void QuitFromThePauseMenu() {
        Push("Start");
        for (int step = 0; step < 8 && !HasSelected("Quit"); ++step) Nudge({0, -1});
        Push("Submit");
        ASSERT_TRUE(Engine::World::Current().HasQuit());
    }

    Explorer explorer{*this};
    DoorOpener opener{*this, explorer};
    Vec3 workplace;  ///< An open spot of the first level's hall.
};

TEST_F(MainRoad, LeadsFromTheTitleThroughTheFirstDoorAndKeepsEverythingOverARestart) {
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle());
    ASSERT_TRUE(CanPlayIn("Lab"));
    ASSERT_TRUE(TalkToTheCollector(*this));
    RunSeconds(1);
    ASSERT_NO_FATAL_FAILURE(RideTo("01DigSite"));

    workplace = FindFirst<SchematicDoor>()->Position() - kForward * 5.0f;
    opener.workplace = workplace;
    const size_t dirtAtFirst = LevelGrid::Instance()->breakableTiles.size();
    ASSERT_NO_FATAL_FAILURE(BuildAndHandInATadpole());
    EXPECT_GT(LiveSave().cash, 0);
    EXPECT_EQ(LiveSave().questProgress, 1);
    ASSERT_TRUE(opener.Open(FindFirst<SchematicDoor>()));
    EXPECT_EQ(LiveSave().levelProgress, 2);

    const Ref<FossilPiece> souvenir = opener.Unearth("");
    ASSERT_TRUE(souvenir &&
                explorer.Haul(souvenir, Loader::Instance()->GetElevatorPosition() + Vec3(0.3f, 0, 0.3f), 0));
    const std::vector<std::string> cargo{souvenir->Name()};
    const size_t dirtLeft = LevelGrid::Instance()->breakableTiles.size();
    const size_t piecesLeft = FindAll<FossilPiece>().size() - 1;
    EXPECT_LT(dirtLeft, dirtAtFirst);
    ASSERT_NO_FATAL_FAILURE(RideTo("02DigSite"));
    EXPECT_EQ(Cargo(), cargo);
    const int cash = LiveSave().cash;
    ASSERT_NO_FATAL_FAILURE(QuitFromThePauseMenu());

    NewWorld(2);
    ASSERT_NO_FATAL_FAILURE(StartFromTheTitle());
    ASSERT_TRUE(CanPlayIn("02DigSite"));
    EXPECT_EQ(LiveSave().cash, cash);
    EXPECT_EQ(Cargo(), cargo);

    Hold("Special", 1.5f);
    ASSERT_TRUE(RunUntil([] { return HasSelected("Depth"); }, 20));
    Nudge({0, 1});
    Push("Submit");
    ASSERT_TRUE(CanPlayIn("01DigSite"));
    EXPECT_TRUE(FindFirst<SchematicDoor>()->opened);
    EXPECT_EQ(LevelGrid::Instance()->breakableTiles.size(), dirtLeft);
    EXPECT_EQ(FindAll<FossilPiece>().size(), piecesLeft + 1) << "with the cargo, which has come back";
}

}  // namespace
}  // namespace Tarnwick
