/*
 * Drives the giant skeleton through play: pieces are laid, dragged, turned or shoved, and the
 * outcome is read from holders, animator flags, the schematic and the save. The fixture builds a
 * walled hall around the skeleton and finds pieces by bare name, but holders and schematic below
 * "Giant". PlayInHall has to come before those lookups, as they search the running scene. Locked
 * pieces lead to a complete schematic, which brings the celebration, the payment and the saved
 * state; the last tests start that chain at once with CheatComplete.
 */
#include "game/fossils/giant_fossil.h"

#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "engine/render/camera.h"
#include "engine/render/post_profile.h"
#include "game/camera/player_camera.h"
#include "game/creatures/crawler.h"
#include "game/creatures/mushroom_creature.h"
#include "game/creatures/mushroom_manager.h"
#include "game/creatures/mushroom_spore.h"
#include "game/fossils/giant_fossil_holder.h"
#include "game/fossils/giant_fossil_schematic.h"
#include "game/fossils/piece_test.h"
#include "game/items/powerup.h"
#include "game/items/treasure_pickup.h"
#include "game/players/player_animation.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

/// The final level's skeleton laid out in a hall of its own, its holders in a row along its middle.
class GiantFossilTest : public PieceTest {
protected:
    static constexpr Vec3 kSkeleton{33, 0, 34};

    // `more` is scene text set beside the skeleton, not inside it. The wall string and the floor
    // string must stay equally long: 26 characters, of which 24 are floor. Players start side by
    // side at cells (2, 1), (3, 1) and so on.
    void PlayInHall(int players = 1, const std::string& more = "") {
        const std::string wall(26, '#');
        std::string floor = "#" + std::string(24, '.') + "#";
        std::vector<std::string> rows{wall};
        for (int row = 0; row < 20; ++row) rows.push_back(floor);
        rows.push_back(wall);
        Play(rows,
             fmt::format("scene {{ /Giant {{ base: GiantSkeleton  position: [{} 0 {}] }} {} }}", kSkeleton.x,
                         kSkeleton.z, more),
             players);
        for (int index = 0; index < players; ++index) Stand(Cell(2 + index, 1), 0, index);
    }

    static Ref<GiantFossil> Piece(const std::string& name) { return On<GiantFossil>(name); }
    /// Takes the other pieces out of the way.
    static Ref<GiantFossil> OnlyPiece(const std::string& name) {
        // These names must match the skeleton's pieces. One left out would stay active and could
        // get in the way of the piece under test.
        for (const char* other : {"Neck", "Ribcage", "Hips", "Leg", "Tail"}) {
            if (other != name) Object(other)->SetActive(false);
        }
        return Piece(name);
    }
    static Ref<GiantFossilHolder> Holder(const std::string& name) { return On<GiantFossilHolder>("Giant/" + name); }
    static Ref<GiantFossilSchematic> Schematic() { return On<GiantFossilSchematic>("Giant/Schematic"); }

    /// Lays the piece next to its holder: moved east by `offset` and turned by `yaw`.
    static void LayBeside(const std::string& piece, const std::string& holder, float offset, float yaw) {
        const Ref<GiantFossilHolder> place = Holder(holder);
        Piece(piece)->Object().SetPose(place->Position() + kRight * offset, AngleAxis(yaw, kUp));
    }

    static bool Aligned(const std::string& piece) { return Piece(piece)->myAnimator.GetBool("isAligned"); }

    static int MoneyLying() {
        int total = 0;
        for (const Ref<TreasurePickup>& pile : FindAll<TreasurePickup>()) total += pile->monetaryValue;
        return total;
    }
};

TEST_F(GiantFossilTest, APieceLetGoRoughlyInPlaceIsPulledInAndLocksForGood) {
    PlayInHall();
    const struct {
        float offset;
        float yaw;
        bool locks;
    } cases[] = {{1.5f, 0, false}, {0.4f, 25, false}, {1.2f, 10, true}};
    for (const auto& each : cases) {
        LayBeside("Neck", "NeckHolder", each.offset, each.yaw);
        bool glowed = false;
        // Drops what earlier cases recorded, so the single snap counted after the loop belongs to
        // the last case.
        TakeSounds();
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            // Gathered over all 90 frames, so a glow that has gone out again by the last one still
            // counts.
            glowed |= Piece("Neck")->myAnimator.GetBool("willSnap");
        }
        const float left = Distance(Piece("Neck")->Position(), Holder("NeckHolder")->Position());
        EXPECT_EQ(Aligned("Neck"), each.locks) << each.offset;
        EXPECT_EQ(glowed, each.locks) << each.offset;
        if (!each.locks) {
            // A refused piece must stay where it was laid: the one at 1.5 may end between 1.45 and
            // 1.55.
            EXPECT_NEAR(left, each.offset, 0.05f) << each.offset;
        }
    }
    EXPECT_LT(Distance(Piece("Neck")->Position(), Holder("NeckHolder")->Position()), 0.05f);
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/GiantFossil_Snap").Times(1));
    EXPECT_FALSE(Piece("Neck")->Get<Rigidbody>());
    EXPECT_EQ(Piece("Neck")->myColliders.front()->Object().GetLayer(), Layer("Default"));
    EXPECT_FALSE(Schematic()->complete);
}

TEST_F(GiantFossilTest, ThePiecesGoInOnlyInTheirOrderAndTheLastCompletesTheSkeleton) {
    PlayInHall();
    // Laid exactly on its holder, so only the missing neck can be the reason for refusing it. It
    // keeps its Rigidbody and can still be moved when its turn comes.
    LayBeside("Ribcage", "RibcageHolder", 0, 0);
    RunSeconds(1);
    EXPECT_FALSE(Holder("RibcageHolder")->inAlignment);
    EXPECT_TRUE(Piece("Ribcage")->Get<Rigidbody>());

    const std::vector<std::pair<std::string, std::string>> inOrder{
        {"Neck", "NeckHolder"}, {"Ribcage", "RibcageHolder"}, {"Hips", "HipsHolder"},
        {"Leg", "LegHolder"},   {"Tail", "TailHolder"},
    };
    for (const auto& [piece, holder] : inOrder) {
        // Checked before each piece, so four locked pieces are shown not to be enough. The fifth
        // must make the difference.
        EXPECT_FALSE(Schematic()->complete) << piece;
        LayBeside(piece, holder, 0.6f, 2);
        // Stops at the first piece that fails to lock, since those after it depend on it.
        ASSERT_TRUE(RunUntil([&] { return Aligned(piece); }, 1)) << piece;
    }
    EXPECT_TRUE(Schematic()->complete);
    EXPECT_TRUE(LiveSave().lastLevelComplete);
    for (const auto& [piece, holder] : inOrder) {
        EXPECT_FALSE(Holder(holder)->isRunning);
        EXPECT_FALSE(Piece(piece)->myColliders.front()->IsEnabled());
    }
}

TEST_F(GiantFossilTest, APlayerWhoDragsAPieceIntoPlaceLetsGoOfItThere) {
    PlayInHall();
    // Gives the piece its holder's place and a yaw of 0. The next line changes only the position,
    // so the piece waits 3 south of home, beyond the reach of the pull, already turned the right
    // way.
    LayBeside("Neck", "NeckHolder", 0, 0);
    Piece("Neck")->Object().SetPosition(Holder("NeckHolder")->Position() - kForward * 3.0f);
    Stand(Piece("Neck")->Position() - kForward * 1.3f);
    RunFrames(2);
    Press("Grab");
    ASSERT_TRUE(RunUntil([] { return Player()->IsDragging(); }, 0.5f));

    // Brought home while held: the holder leaves it to the player, who puts it exactly there.
    Piece("Neck")->Object().SetPosition(Holder("NeckHolder")->Position() - kForward * 0.3f);
    ASSERT_TRUE(RunUntil([] { return Aligned("Neck"); }, 0.5f));
    // The lock has to undo the whole grip: the player's state, the reference to the piece, the
    // joint, the animation and the piece's own list of players. Any of these left behind would tie
    // the player to a piece that can't move.
    EXPECT_FALSE(Player()->IsDragging());
    EXPECT_FALSE(Player()->dragObject);
    EXPECT_FALSE(Player()->Get<SpringJoint>());
    EXPECT_FALSE(Player()->playerAnimaton->myAnimator->GetBool("dragging"));
    EXPECT_TRUE(Piece("Neck")->attachedPlayers.empty());

    // Still holding the button, the player walks off freely.
    EXPECT_TRUE(WalkTo(Player()->Position() - kForward * 3.0f + kRight * 3.0f));
    Release("Grab");
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(GiantFossilTest, TwoPlayersOrAStrongOneDragAPieceFurtherThanOneAlone) {
    const auto dragNorth = [this](int players, bool strong) {
        // Two players are present in each run and only the number who grab differs. Starting the
        // hall afresh also puts the tail back and keeps one run's result out of the next.
        PlayInHall(2);
        const Ref<GiantFossil> tail = OnlyPiece("Tail");
        tail->Object().SetPose(Cell(12, 6), Quat());
        for (int index = 0; index < players; ++index) {
            // The players stand north of the tail, 1.5 cells to either side of its middle, and
            // face south towards it. Pushing the stick north therefore makes them walk backwards
            // and pull.
            Stand(Cell(10.5f + index * 3, 7.1f), 180, index);
        }
        if (strong) Player()->GainPowerup(Instantiate(Resources().Template("PowerupStrength"))->Get<Powerup>());
        RunFrames(2);
        for (int index = 0; index < players; ++index) Press("Grab", index);
        RunFrames(10);
        for (int index = 0; index < players; ++index) {
            EXPECT_TRUE(Player(index)->IsDragging()) << players;
            SetStick({0, 1}, index);
        }
        const float start = tail->Position().z;
        RunSeconds(3);
        for (int index = 0; index < players; ++index) {
            SetStick({}, index);
            Release("Grab", index);
        }
        RunFrames(2);
        // Compared exactly after everyone has let go, so the original mass must be put back as it
        // was, not merely come close.
        EXPECT_EQ(tail->myRigidbody->mass, tail->originalMass);
        return tail->Position().z - start;
    };
    const float alone = dragNorth(1, false);
    const float together = dragNorth(2, false);
    const float strong = dragNorth(1, true);
    EXPECT_GT(alone, 0.5f);
    // A ratio rather than a fixed distance: if one player manages 1.0, two must exceed 1.3, and so
    // must a strong one.
    EXPECT_GT(together, alone * 1.3f);
    EXPECT_GT(strong, alone * 1.3f);
}

TEST_F(GiantFossilTest, APieceTurnedInPlaceByOneEndStaysFlatOnTheFloor) {
    PlayInHall();
    const Ref<GiantFossil> tail = OnlyPiece("Tail");
    tail->Object().SetPose(Cell(12, 10), Quat());
    const Vec3 middle = tail->Position();
    Hauler hauler(*this);
    ASSERT_TRUE(hauler.Grab(Hauler::Load::Of(*tail), kRight));
    EXPECT_TRUE(hauler.TurnTo(60));
    hauler.LetGo();
    // Gives the piece time to come to rest, so that a tilt or slide after letting go is measured
    // too.
    RunSeconds(1);
    // The difference is taken as an angle, so 57 degrees passes and 65 does not. The checks below
    // make sure the turn neither tipped the piece nor carried it off.
    EXPECT_NEAR(DeltaAngle(tail->Object().Euler().y, 60), 0, 4);
    EXPECT_LT(Angle(tail->Object().Up(), kUp), 1);
    EXPECT_LT(Distance(tail->Position(), middle), 0.3f);
}

TEST_F(GiantFossilTest, AShovedPieceSmashesWhatItHitsButSparesPlayersAndClearsMushroomsAway) {
    PlayInHall(2, "/Mushrooms { base: Mushrooms }");
    const Ref<GiantFossil> tail = OnlyPiece("Tail");
    tail->Object().SetPose(Cell(12, 4), Quat());
    // In its path, from west to east: a crawler, a player, a bone and a grown mushroom, which would burst if trodden.
    const Ref<MushroomCreature> mushroom = MushroomManager::Instance()->SpawnMushroom(Cell(14, 6.5f));
    // A mushroom that is not yet grown would not prove the point. Waiting here, before the crawler
    // is put in, also keeps the crawler from roaming during those seconds.
    ASSERT_TRUE(RunUntil([&] { return mushroom->state == MushroomState::Adult; }, 4));
    const Ref<Crawler> crawler =
        Instantiate(Resources().Template("Crawler Monster"), {Cell(9.5f, 6.5f), Quat()})->Get<Crawler>();
    crawler->Initialize(Cell(9.5f, 6.5f), Quat(), CrawlerSpawnMode::FromGround);
    Stand(Cell(11, 6.5f), 0, 1);
    const Ref<FossilPiece> bone = Lay("End", Cell(12.5f, 6.5f));
    Settle();
    // Kept beforehand because the bone may be destroyed by the blow and could then no longer be
    // asked.
    const float durability = bone->myProperties.currentDurability;
    TakeSounds();

    for (int frame = 0; frame < 60; ++frame) {
        // Set anew in every frame, because what the tail hits would otherwise slow it before it
        // has met everything in the row.
        tail->myRigidbody->velocity = kForward * 3.0f;
        RunFrames();
    }
    EXPECT_TRUE(!bone || bone->myProperties.currentDurability <= durability - 5);
    EXPECT_FALSE(mushroom);
    // No spores means that the mushroom was cleared away without bursting.
    EXPECT_THAT(FindAll<MushroomSpore>(), testing::IsEmpty());
    EXPECT_TRUE(!crawler || crawler->crawlerState == Crawler::CrawlerState::Exiting);
    EXPECT_THAT(TakeSounds(), testing::Contains("event:/SFX/GiantFossil_Smash"));
    EXPECT_FALSE(Player(1)->IsDown());
}

TEST_F(GiantFossilTest, TheWholeSkeletonIsCelebratedInSlowTimeAndPaysSixThousand) {
    PlayInHall(1, "/Drop { active: false }");
    // The inactive object serves as a flag: it turns active at the moment the event is raised,
    // which the timing checks below then look for.
    On<GiantFossilSchematic>("Giant/Schematic")->OnElevatorDrop.Subscribe(this, [] {
        Object("Drop")->SetActive(true);
    });
    PostProfile& picture = *PlayerCamera::Instance()->thisCamera->profile;
    // Read before the celebration starts, to show that the bloom rises during it and returns to
    // this value afterwards.
    const float bloom = picture.bloomIntensity;

    Schematic()->CheatComplete();
    EXPECT_TRUE(LiveSave().lastLevelComplete);
    EXPECT_FALSE(Player()->allowInput);
    EXPECT_EQ(Time().Scale(), 0.5f);

    // Game time runs at half speed, so two seconds of it take four.
    RunSeconds(3.9f);
    EXPECT_FALSE(Object("Drop")->IsActive());
    EXPECT_GT(picture.bloomIntensity, bloom);
    RunSeconds(0.2f);
    EXPECT_TRUE(Object("Drop")->IsActive());
    EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::Manual);

    // Warm-up 1, move 1, five pieces and two steps of 0.3, hold 5, back 0.5 and hold 0.5: 10.1 s of game time.
    RunSeconds(20.1f - 4.1f);
    EXPECT_FALSE(Player()->allowInput);
    RunSeconds(0.2f);
    EXPECT_TRUE(Player()->allowInput);
    EXPECT_EQ(Time().Scale(), 1);
    EXPECT_EQ(PlayerCamera::Instance()->GetCameraState(), PlayerCamera::CameraState::FollowCamera);
    EXPECT_NEAR(picture.bloomIntensity, bloom, 0.01f);
    EXPECT_TRUE(Object("Giant/Whole/Bone")->IsActive());
    EXPECT_FALSE(Piece("Neck")->Object().IsActive());
    EXPECT_EQ(MoneyLying(), 6000);

    // A further report of an aligned piece after completion must neither pay again nor start a
    // second celebration, which would take the controls away at once.
    Schematic()->FossilAligned();
    RunSeconds(3);
    EXPECT_EQ(MoneyLying(), 6000);
    EXPECT_TRUE(Player()->allowInput);
}

TEST_F(GiantFossilTest, ACompletedSkeletonIsFoundWholeOnTheNextVisit) {
    PlayInHall();
    Schematic()->CheatComplete();
    // Longer than the 20.2 s of the celebration, so the level is left in its final state.
    RunSeconds(22);
    Relaunch();
    EnterLevel(kTestLevel);
    EXPECT_TRUE(Object("Giant/Remains")->IsActive());
    for (const char* hidden :
         {"Giant/Schematic", "Giant/Whole", "Giant/NeckHolder", "Giant/TailHolder", "Neck", "Tail"}) {
        EXPECT_FALSE(Object(hidden)->IsActive()) << hidden;
    }
}

TEST_F(GiantFossilTest, OnTheLastLevelTheWholeSkeletonLowersTheLiftFromTheSkull) {
    Launch();
    EnterLevel("29Final");
    const Ref<SceneObject> lift = Object("Elevator");
    ASSERT_GT(lift->Position().y, 4);
    // The level has treasure of its own lying about, so only the increase is compared with the
    // reward.
    const int strewn = MoneyLying();
    FindFirst<GiantFossilSchematic>()->CheatComplete();
    EXPECT_TRUE(RunUntil([&] { return lift->Position().y < 0.2f; }, 15));
    // The lift is sent off about 4 s into the celebration, so 20 s more carry the test past its
    // end and the payment.
    RunSeconds(20);
    EXPECT_EQ(MoneyLying() - strewn, 6000);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Tarnwick
