/*
 * Adapts the elevator to a level where it stands at one of two heights, chosen by whether the save
 * marks the last level complete. LevelLoad replaces the base arrival but reuses its steps for
 * loading cargo, holding riders and releasing them, while PlayArrival and FollowArrival plug this
 * elevator's animator and camera into the shared ride. Completion events are raised on arrival and
 * again from LowerToGround. LookAtPrinter starts the ending: it saves the next scene first, then
 * runs the camera flight, the print, the score page and the button in order.
 */
#include "game/items/elevator29.h"

#include <functional>

#include "game/camera/follow_camera.h"
#include "game/camera/player_camera.h"
#include "game/core/global_save.h"
#include "game/creatures/lavamander_spawner.h"
#include "game/items/gate.h"
#include "game/players/player_manager.h"
#include "game/ui/master_event_system.h"

namespace Tarnwick {
namespace {

constexpr float kCameraLockWhileMoving = 3;
constexpr float kFlightSpeed = 3;       ///< Easing rates of the camera on its way to the printer,
constexpr float kHoldSpeed = 1;         ///< and while it holds there.
constexpr float kScoreReadingTime = 3;  ///< Real seconds between the score and the button.

bool GameIsComplete() {
    return LiveSave().lastLevelComplete;
}

}  // namespace

void Elevator29::Describe(Description<Elevator29>& self) {
    self.Base<Elevator>();
    self.Field("onLevelCompleted", &Elevator29::onLevelCompleted);
    self.Field("onLevelNotcompleted", &Elevator29::onLevelNotcompleted);
    self.Field("onGameAlreadyCompleted", &Elevator29::onGameAlreadyCompleted);
    self.Field("onSkullHeight", &Elevator29::onSkullHeight);
    self.Field("onGroundHeight", &Elevator29::onGroundHeight);
    self.Field("printerAnimator", &Elevator29::printerAnimator);
    self.Field("printerDist", &Elevator29::printerDist);
    self.Field("printerAngle", &Elevator29::printerAngle);
    self.Field("timeMoveToPrinter", &Elevator29::timeMoveToPrinter);
    self.Field("timeHoldOnPrinter", &Elevator29::timeHoldOnPrinter);
    self.Field("printerDist2", &Elevator29::printerDist2);
    self.Field("printerAngle2", &Elevator29::printerAngle2);
    self.Field("scorePage", &Elevator29::scorePage);
    self.Field("finishButton", &Elevator29::finishButton);
    self.Operation("LowerToGround", &Elevator29::LowerToGround);
    self.Operation("LookAtPrinter", &Elevator29::LookAtPrinter);
}

// Neither the new game's open door nor the seal belongs here: the skull is the goal.
void Elevator29::OnStart() {
    // Without a player manager the elevator stays at the height it has in the scene.
    if (PlayerManager::Instance()) SetElevatorHeight();
}

void Elevator29::SetElevatorHeight() {
    Object().SetPosition(WithY(Position(), GameIsComplete() ? onGroundHeight : onSkullHeight));
}

void Elevator29::LevelLoad(Loader::ElevatorDirection eleDir, std::vector<Ref<PlayerBehaviour>> players) {
    const bool complete = GameIsComplete();
    FrameEntrance();
    onboardPlayers = std::move(players);
    // HoldRiders uses its riders without testing them, so dead ones must go before it runs.
    EraseDead(onboardPlayers);
    LoadElevatorObjects();

    if (eleDir != Loader::ElevatorDirection::none) {
        HoldRiders(false);
        Run(AnimatePlatformMove(complete ? "EnterNormal" : "EnterOnSkull", false));
        // Ridden in on the skull, the players are high above the floor, and the camera must keep them in view.
        Run(CameraLockSequence(kCameraLockWhileMoving, complete));
    } else {
        Loader::Instance()->SetLoadScreen(false);
        // Starts shut. The release on the next frame sets doorOpen, and the base OnFrame then
        // slides the gate open.
        elevatorGate->SetGate(1);
        Run(IEReleaseItemsAndPlayers());
        if (const auto rig = PlayerCamera::Instance()) {
            rig->SetDistance(levelEntranceDistanceEnd, false);
            rig->ChangeCameraState(PlayerCamera::CameraState::FollowCamera);
        }
        // The release has not run yet, as it waits for the next frame. With inMotion false it will
        // leave the riders' heading alone and will not tell the use point to let them go.
        inMotion = false;
        // Disabled before the height is set, because a running animator could write over that
        // position.
        if (animator) animator->SetEnabled(false);
        SetElevatorHeight();
    }
    RaiseCompletion(true);
}

void Elevator29::FrameEntrance() const {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    if (!rig) return;
    rig->ChangeCameraState(PlayerCamera::CameraState::Manual);
    // With the default offset, an elevator at (0, 4.25, 0) puts the look point at (0, 4.75, 1).
    rig->SetPosition(Position() + levelEntranceOffset);
    rig->SetDistance(levelEntranceDistanceStart, true);
    rig->SetRotationAngle(levelEntranceRotation, true);
}

// An incomplete level raises onLevelNotcompleted alone, whatever `arriving` says. A complete one
// raises onLevelCompleted, followed on arrival by onGameAlreadyCompleted, so listeners to the
// latter run second.
void Elevator29::RaiseCompletion(bool arriving) {
    if (!GameIsComplete()) {
        onLevelNotcompleted.Raise();
        return;
    }
    onLevelCompleted.Raise();
    if (arriving) onGameAlreadyCompleted.Raise();
}

void Elevator29::PlayArrival(const std::string& triggerName, bool /*isLab*/) {
    // An arrival without a ride leaves the animator disabled, so it is enabled before a trigger is
    // set; LowerToGround does the same.
    if (animator) animator->SetEnabled(true);
    animator.SetTrigger(triggerName);
}

void Elevator29::FollowArrival(float fraction) {
    GroundAllPlayers();
    if (const auto rig = PlayerCamera::Instance()) {
        // The curve turns elapsed time into a share of the way: going from 10 to 6, a curve value
        // of 0.25 gives a distance of 9.
        const float along = levelEntranceDistanceCurve.Evaluate(fraction);
        rig->SetDistance(Lerp(levelEntranceDistanceStart, levelEntranceDistanceEnd, along), false);
    }
}

void Elevator29::LowerToGround() {
    RaiseCompletion(false);
    if (animator) animator->SetEnabled(true);
    animator.SetTrigger("SkullToGround");
}

void Elevator29::LookAtPrinter() {
    GlobalSave& save = LiveSave();
    save.sceneToLoadNext = "Lab";
    save.showLevelUnlock = false;
    save.previousLevelIndex = 0;
    // Saved before the sequence starts, so the lab is already the next scene if the score is cut
    // short.
    PlayerManager::Instance()->SaveGlobalSave();
    if (const auto lavamanders = LavamanderSpawner::Instance()) lavamanders->StopAllLavamanders();
    Run(IShowScore());
}

Sequence Elevator29::IShowScore() {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    const Ref<FollowCamera> follower = FollowCamera::Instance();
    // Nothing in this sequence gives control back; the players stay frozen under this object's
    // name while the score is up.
    PlayerManager::Instance()->SetPlayerControlsActive(false, &Object());
    if (rig) {
        // Shake, following and focus regions would each compete with the easing below for the
        // camera.
        rig->allowCameraShake = false;
        rig->ChangeCameraState(PlayerCamera::CameraState::Manual);
        rig->useFocusRegions = false;
    }
    if (follower) follower->following = false;

    const Vec3 printer = printerAnimator ? printerAnimator->Position() : Position();
    // Holds copies of the camera reference and the printer's position, so it stays valid across
    // the waits and aims at one fixed point even if the printer moves.
    const auto easeTowards = [rig, printer](float distance, float angle, float speed) {
        if (!rig) return;
        rig->LerpPosition(printer, speed);
        rig->LerpDistance(distance, speed);
        rig->LerpRotationAngle(angle, speed);
    };
    // Named before they are awaited: g++ 12 frees a temporary that owns memory twice across a co_await.
    const std::function<void(float)> flyThere = [this, easeTowards](float) {
        easeTowards(printerDist, printerAngle, kFlightSpeed);
    };
    const std::function<void(float)> holdThere = [this, easeTowards](float) {
        easeTowards(printerDist2, printerAngle2, kHoldSpeed);
    };
    auto flight = Tween(timeMoveToPrinter, flyThere);
    co_await flight;
    printerAnimator.SetTrigger("print");
    // Easing may not have reached its goal when the flight's time is up; the hold carries on from
    // wherever the camera is, towards the second distance and angle.
    auto hold = Tween(timeHoldOnPrinter, holdThere);
    co_await hold;

    if (scorePage) scorePage->SetActive(true);
    co_await FrameEnd();
    // Real time keeps this wait the same length if the game clock is slowed or paused.
    co_await RealSeconds(kScoreReadingTime);

    if (finishButton) finishButton->SetActive(true);
    // Set again because something may have changed it during the waits; CameraLockSequence, for
    // one, ends by switching to FollowCamera.
    if (rig) rig->ChangeCameraState(PlayerCamera::CameraState::Manual);
    if (const auto menus = MasterEventSystem::Instance()) menus->SetSelected(finishButton);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Elevator29>;
