/*
 * Plays small levels drawn as text and checks how the player camera frames the diggers, shakes,
 * gives way to trigger areas and clears the view. Six of the tests share the hall that PlayInHall
 * lays out; the posed view and the pillars need rows of their own. Each test plays its level
 * first, lets simulated time run until the view has settled, and then reads the one rig that Rig()
 * returns or projects world points through its camera.
 */
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/camera/clear_view_object.h"
#include "game/camera/player_camera.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

using State = PlayerCamera::CameraState;

class CameraRigTest : public GameTest {
public:
    /// Everybody starts near the cell (12, 7). The trigger covers the cells from (17, 5) to (21, 9).
    void PlayInHall(int players, const std::string& inTrigger = "") {
        std::vector<std::string> rows(15, std::string(25, '.'));
        // Replacing 11 characters with 11 keeps the row 25 wide. From column 9 on, player 1 lands
        // in column 12 and the T in column 19, and a box of size 5 around 19 reaches from 16.5 to
        // 21.5, which gives the cells 17 to 21.
        rows[7].replace(9, 11, "4321......T");
        Play(rows,
             "legend { T { scene { layer: Trigger  BoxCollider { isTrigger: true  size: 5 } " + inTrigger + " } } }",
             players);
        RunSeconds(3);
    }
    static PlayerCamera& Rig() { return *PlayerCamera::Instance(); }
    static float Rumble() { return Input().Player(0)->Rumble(); }
};

TEST_F(CameraRigTest, ALoneDiggerIsLargeAndStaysNearTheMiddle) {
    PlayInHall(1);
    const Ref<Camera> camera = Rig().thisCamera;
    const Vec3 chest = Player()->Position() + kUp * 0.5f;
    // A step of one unit to the right covers some share of the view's width, so one divided by
    // that share is the width in world units. A share of 1/14 means that 14 units fit across.
    EXPECT_NEAR(1 / (camera->WorldToViewport(chest + kRight).x - camera->WorldToViewport(chest).x), 14, 1);

    SetStick({-1, 0});
    for (int frame = 0; frame < 120; ++frame) {
        RunFrames();
        // Checked in every frame, as a view that falls behind and catches up later would pass a
        // single check at the end.
        ASSERT_NEAR(camera->WorldToViewport(Player()->Position()).x, 0.5f, 0.15f);
    }
}

TEST_F(CameraRigTest, FourWhoWalkApartAllStayInView) {
    PlayInHall(4);
    const Vec3 corners[] = {Cell(21, 13), Cell(21, 1), Cell(3, 13), Cell(3, 1)};
    // The diggers leave one after the other, so the group is checked at four different spreads,
    // with a margin of a twentieth of the view at each edge.
    for (int player = 0; player < 4; ++player) {
        ASSERT_TRUE(WalkTo(corners[player], player));
        for (const Ref<PlayerBehaviour>& each : PlayerManager::Instance()->activePlayers) {
            const Vec2 place(Rig().thisCamera->WorldToViewport(each->Position()));
            EXPECT_NEAR(place.x, 0.5f, 0.45f);
            EXPECT_NEAR(place.y, 0.5f, 0.45f);
        }
    }
}

TEST_F(CameraRigTest, RumbleEndsWithTheShakeAndRestsInAPause) {
    PlayInHall(1);
    const CamShakeParams quake{.intensity = 1, .decay = 1};
    Rig().ShakeCamera(Player()->Position() + kRight * 30.0f, quake);
    RunFrames(2);
    EXPECT_EQ(Rumble(), 0) << "too far away to be felt";

    Rig().ShakeCamera(Player()->Position(), quake);
    RunSeconds(0.4f);
    EXPECT_GT(Rumble(), 0);
    // The shake is still being felt when time stops. The rumble must rest all the same, or the pad
    // would buzz for as long as the pause lasts.
    Time().SetScale(0);
    RunFrames(2);
    EXPECT_EQ(Rumble(), 0);
    Time().SetScale(1);
    RunSeconds(0.2f);
    EXPECT_EQ(Rig().shakeGroup->LocalPosition(), Vec3());

    Rig().ShakeCamera(Player()->Position(), quake);
    Rig().SetLoopingCameraShake(true);
    RunSeconds(0.3f);
    Rig().StopCameraShake();
    RunFrames(2);
    EXPECT_EQ(Rumble(), 0);
}

TEST_F(CameraRigTest, TheLoopingShakeFadesToAStillViewEvenWithRampsOfNoLength) {
    PlayInHall(1);
    // The zero is the edge case: progress taken as time over length would start as 0 / 0, a NaN
    // that spreads into the position. That is why the offset is tested with isfinite before
    // anything else.
    for (const float rampTime : {0.5f, 0.0f}) {
        Rig().loopShakeParams = {.direction = {1, 1, 0}, .intensity = 1, .decay = rampTime};
        Rig().SetLoopingCameraShake(true);
        RunSeconds(1);
        const Vec3 shaken = Rig().shakeGroup->LocalPosition();
        EXPECT_TRUE(std::isfinite(shaken.x) && std::isfinite(shaken.y)) << rampTime;
        EXPECT_GT(Rumble(), 0) << rampTime;

        Rig().SetLoopingCameraShake(false);
        RunSeconds(rampTime + 0.1f);
        EXPECT_EQ(Rig().shakeGroup->LocalPosition(), Vec3()) << rampTime;
        EXPECT_EQ(Rumble(), 0) << rampTime;
    }
}

TEST_F(CameraRigTest, AFocusRegionBendsOnlyWhatItAffects) {
    PlayInHall(1, "FocusRegion { myFocusRegion { distance: 16  affectAngle: false } }");
    const float distance = Rig().GetDistance();
    const float angle = Rig().GetRotationAngle();
    ASSERT_TRUE(WalkTo(Cell(19, 7)));
    RunSeconds(6);
    EXPECT_NEAR(Rig().GetDistance(), 16, 0.1);
    EXPECT_NEAR(Rig().GetRotationAngle(), angle, 0.1);

    ASSERT_TRUE(WalkTo(Cell(12, 7)));
    RunSeconds(6);
    EXPECT_NEAR(Rig().GetDistance(), distance, 0.1);
}

TEST_F(CameraRigTest, APosedViewTakesItsPreviewCamerasPitchAndArm) {
    std::vector<std::string> rows(15, std::string(25, '.'));
    // The T is in column 19 again. The legend names no distance or angle, so the 9 and 42 expected
    // below have to come from the PosedView base.
    rows[7].replace(12, 8, "1......T");
    Play(rows, "legend { T { scene { base: PosedView  /Area { scale: 5 } } } }");
    RunSeconds(3);
    ASSERT_TRUE(WalkTo(Cell(19, 7)));
    RunSeconds(6);
    EXPECT_NEAR(Rig().GetDistance(), 9, 0.1);
    EXPECT_NEAR(Rig().GetRotationAngle(), 42, 0.1);
    // A camera without a target draws to the window. Inactive ones are counted too, so it isn't
    // enough for the preview camera to be switched off.
    const auto showsTheWindow = [](const Ref<Camera>& camera) { return !camera->target; };
    EXPECT_EQ(std::ranges::count_if(FindAll<Camera>(Inactive::Include), showsTheWindow), 1)
        << "the preview camera is only for posing";
}

TEST_F(CameraRigTest, AFocusZoneHoldsTheViewUntilTheMainPlayerDropsOut) {
    PlayInHall(2, "FocusZone { camDist: 20  camAngle: 35  camSpeed: 1 }");
    ASSERT_TRUE(WalkTo(Cell(19, 7)));
    RunSeconds(1);
    EXPECT_EQ(Rig().GetCameraState(), State::Manual);
    EXPECT_NEAR(Rig().GetDistance(), 20, 0.01);
    EXPECT_NEAR(Rig().GetRotationAngle(), 35, 0.01);

    // Nobody walks out of the zone here. The removal of the player who holds the view has to
    // release it, or the other one would be left out of sight.
    PlayerManager::Instance()->RemovePlayer(0);
    ASSERT_TRUE(RunUntil([] { return Rig().GetCameraState() == State::FollowCamera; }));
    EXPECT_NEAR(Rig().GetDistance(), Rig().followDistance, 0.1);
    EXPECT_THAT(Rig().GetFollowPosition(), IsNear(Player()->Position(), 0.7f));
}

TEST_F(CameraRigTest, APillarBetweenTheViewAndADiggerFadesUntilTheDiggerMovesOn) {
    std::vector<std::string> rows(15, std::string(25, '.'));
    rows[6][12] = 'P';
    rows[7][12] = '1';
    rows[8][12] = 'P';
    Play(rows, "legend { P { scene: RockPillar } }");
    RunSeconds(3);
    std::vector<Ref<ClearViewObject>> pillars = FindAll<ClearViewObject>();
    ASSERT_EQ(pillars.size(), 2);
    const Vec3 eye = Rig().thisCamera->Position();
    // Sorted once by distance from the eye, index 0 is the pillar in front of the digger and index
    // 1 the one behind. The indices keep that meaning after the view has moved.
    std::ranges::sort(pillars, {}, [eye](Ref<ClearViewObject> pillar) { return Distance(pillar->Position(), eye); });
    const auto look = [](Ref<ClearViewObject> pillar) -> const MeshRenderer& { return *pillar->Get<MeshRenderer>(); };
    const auto isSeeThrough = [&](Ref<ClearViewObject> pillar) {
        return std::ranges::any_of(look(pillar).materials,
                                   [](const auto& made) { return made->shader == "HeightFade"; });
    };

    EXPECT_TRUE(isSeeThrough(pillars[0]));
    EXPECT_LT(look(pillars[0]).overrides.GetFloat("_HeightPosition", 10), 1) << "cut down to near its fade height";
    EXPECT_FALSE(isSeeThrough(pillars[1])) << "the one behind the digger hides nothing";
    EXPECT_FALSE(look(pillars[1]).overrides.Find("_UseFade"));

    ASSERT_TRUE(WalkTo(Cell(20, 7)));
    RunSeconds(3);
    EXPECT_FALSE(isSeeThrough(pillars[0]));
    EXPECT_FALSE(look(pillars[0]).overrides.Find("_HeightPosition")) << "it is drawn with its like again";
}

}  // namespace
}  // namespace Tarnwick
