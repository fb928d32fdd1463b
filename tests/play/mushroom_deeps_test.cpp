// One digger alone and penniless in the dark maze, the lake of islands and the blasting walls: from the elevator to
// the open door and on, with the stick and the buttons alone, and the notes, the idol and the keeper on the way.

#include "engine/scene/clock.h"
#include "engine/widgets/selection.h"
#include "game/fossils/schematic_door.h"
#include "game/grid/explodable_wall.h"
#include "game/items/dynamic_explosion.h"
#include "game/items/elevator.h"
#include "game/items/item_specials.h"
#include "game/players/player_behaviour.h"
#include "game/progression/cheevo_manager.h"
#include "game/progression/conversation_player.h"
#include "game/progression/hidden_person.h"
#include "support/campaign_player.h"
#include "support/door_opener.h"
#include "support/traveller.h"

namespace Tarnwick {
namespace {

class MushroomDeeps : public GameTest {
protected:
    static Ref<ExplodableWall> WallNear(Vec3 point) {
        for (const Ref<ExplodableWall>& wall : FindAll<ExplodableWall>()) {
            if (Distance(WithY(wall->Position(), 0), point) < 1.5f) return wall;
        }
        return {};
    }

    /// The one hint that a blasting wall needs: a stick from the hatch is carried to `spot`, beside the wall, put
    /// down, lit, and left.
    void BlastFrom(Vec3 spot, Vec3 wallAt) {
        const Ref<ExplodableWall> wall = WallNear(wallAt);
        ASSERT_TRUE(wall);
        const size_t before = FindAll<DynamicExplosion>().size();
        const Vec3 hatch = FindFirst<SpecialDynamite>()->Position();
        ASSERT_TRUE(explorer.GoTo(hatch - kForward * 2.0f));
        ASSERT_TRUE(RunUntil([&] { return FindAll<DynamicExplosion>().size() > before; }, 5));
        RunSeconds(1);
        Ref<DynamicExplosion> stick;
        for (const Ref<DynamicExplosion>& each : FindAll<DynamicExplosion>()) {
            if (!stick || Distance(each->Position(), hatch) < Distance(stick->Position(), hatch)) stick = each;
        }
        ASSERT_TRUE(explorer.Approach(stick->Position()));
        Press("Grab");
        RunSeconds(0.3f);
        ASSERT_TRUE(explorer.GoTo(spot));
        Release("Grab");
        RunSeconds(0.5f);
        ASSERT_TRUE(explorer.Approach(stick->Position()));
        ASSERT_TRUE(RunUntil(
            [&] {
                Tap("Action");
                return stick->detonated;
            },
            3));
        ASSERT_TRUE(explorer.GoTo(Loader::Instance()->GetElevatorPosition() + Vec3(2, 0, 0)));
        EXPECT_TRUE(RunUntil([&] { return !wall->Object().Find("Intact")->IsActive(); }, 8));
    }

    /// Walks up to the keeper, and hears him out.
    void RescueTheKeeper(std::string_view achievement) {
        const Ref<HiddenPerson> keeper = FindFirst<HiddenPerson>();
        ASSERT_TRUE(keeper);
        (void)explorer.Approach(keeper->Position());
        const Ref<ConversationPlayer> talk = ConversationPlayer::Instance();
        ASSERT_TRUE(RunUntil([&] { return talk->isPlaying; }, 3));
        ASSERT_TRUE(RunUntil(
            [&] {
                Tap("Action");
                return !talk->isPlaying;
            },
            30));
        EXPECT_TRUE(RunUntil([] { return Player()->allowInput; }));
        EXPECT_TRUE(CheevoManager::Instance()->Achieved(std::string(achievement)));
    }

    /// Fills the door from the pieces within `reach` of `workplace`.
    void OpenTheDoor(Vec3 workplace, float reach) {
        opener.workplace = workplace;
        opener.reach = reach;
        ASSERT_TRUE(opener.Open(FindFirst<SchematicDoor>()));
    }

    /// Rides the elevator to the map.
    void RideOn() {
        ASSERT_TRUE(explorer.GoTo(Loader::Instance()->GetElevatorPosition() + Vec3(-0.8f, 0, -0.3f)));
        Hold("Special", 1.5f);
        ASSERT_TRUE(RunUntil([] { return Traveller::HasSelected("Depth"); }, 20));
    }

    void Arrive(const std::string& level) {
        EnterLevel(level);
        LiveSave().cash = 0;  // Nothing here needs buying.
        start = Time().Now();
    }

    void RecordMinutes(const std::string& level) {
        RecordProperty(level + "Minutes", std::to_string((Time().Now() - start) / 60));
    }

    CampaignPlayer team{*this};
    Explorer& explorer = team.Lead();
    DoorOpener opener{*this, explorer};
    float start = 0;
};

TEST_F(MushroomDeeps, InTheDarkMazeTheIdolIsDugFromItsRingAndTheDoorFilled) {
    Arrive("14Mushroom");
    // The idol's note lies beside it, inside the ring of rock.
    ASSERT_TRUE(explorer.DigOut({11, 29}));
    ASSERT_TRUE(explorer.GoTo({11, 0, 30}));
    EXPECT_TRUE(RunUntil([] { return CheevoManager::Instance()->Achieved("IDOL_1"); }, 3));
    // Crawlers eat pieces here, and the campaign's team looks further afield for others.
    ASSERT_TRUE(team.OpenTheDoors({}));
    ASSERT_NO_FATAL_FAILURE(RideOn());
    RecordMinutes("14Mushroom");
}

TEST_F(MushroomDeeps, OverTheLakeTheCausewayCarriesThePiecesToTheDoor) {
    Arrive("15Mushroom");
    ASSERT_NO_FATAL_FAILURE(OpenTheDoor({24, 0, 29}, 13));
    ASSERT_NO_FATAL_FAILURE(RideOn());
    RecordMinutes("15Mushroom");
}

TEST_F(MushroomDeeps, TheBlastsFreeTheBombKeeperTheWayToTheDoorAndTheIdol) {
    Arrive("16Mushroom");
    ASSERT_NO_FATAL_FAILURE(BlastFrom({30, 0, 15}, {31, 0, 15}));
    ASSERT_NO_FATAL_FAILURE(RescueTheKeeper("SHOP_DYNAMITE"));
    ASSERT_NO_FATAL_FAILURE(BlastFrom({24, 0, 24.6f}, {24, 0, 26}));
    ASSERT_NO_FATAL_FAILURE(OpenTheDoor({24, 0, 28}, 24));
    // The third shuts in the idol and its note, off the way.
    ASSERT_NO_FATAL_FAILURE(BlastFrom({14.3f, 0, 22}, {13, 0, 22}));
    ASSERT_TRUE(explorer.GoTo({8, 0, 23}));
    EXPECT_TRUE(RunUntil([] { return LiveSave().IsJournalNoteUnlocked("Idol16"); }, 3));
    ASSERT_NO_FATAL_FAILURE(RideOn());
    RecordMinutes("16Mushroom");
}

}  // namespace
}  // namespace Tarnwick
