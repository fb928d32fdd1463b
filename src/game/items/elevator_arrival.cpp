// How the elevator brings its riders into a level and lets them go.

#include "engine/audio/sound_emitter.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/follow_camera.h"
#include "game/camera/player_camera.h"
#include "game/core/save_with_level.h"
#include "game/grid/level_grid.h"
#include "game/items/elevator.h"
#include "game/items/elevator_platform.h"
#include "game/items/elevator_use.h"
#include "game/items/gate.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/players/spawn_point.h"

namespace Tarnwick {
namespace {

constexpr float kCameraLockWhileMoving = 3;
constexpr float kCameraLockAtRest = 0.5f;
constexpr float kDoorOpeningTime = 1;

// Sets the height relative to the parent, so it suits riders who are children of the platform. For
// one without a parent it would mean world height 0.
void Ground(SceneObject& rider) {
    rider.SetLocalPosition(WithY(rider.LocalPosition(), 0));
}

}  // namespace

void Elevator::LevelLoad(Loader::ElevatorDirection eleDir, std::vector<Ref<PlayerBehaviour>> players) {
    onboardPlayers = std::move(players);
    // HoldRiders uses the riders without testing them, so dead ones are removed here.
    EraseDead(onboardPlayers);
    LoadElevatorObjects();

    if (eleDir == Loader::ElevatorDirection::none) {
        Loader::Instance()->SetLoadScreen(false);
        // A new game begins with the door open. Otherwise it starts shut, and the release a frame
        // later sets doorOpen so that OnFrame slides it open.
        elevatorGate->SetGate(LiveSave().IsNewGame() ? 0 : 1);
        Run(CameraLockSequence(kCameraLockAtRest, true));
        Run(IEReleaseItemsAndPlayers());
        return;
    }
    const bool rising = eleDir == Loader::ElevatorDirection::up;
    HoldRiders();
    Run(CameraLockSequence(kCameraLockWhileMoving, true));
    Run(AnimatePlatformMove(rising ? "EnterHigher" : "EnterLower", rising && LiveSave().sceneToLoadNext == "Lab"));
}

void Elevator::HoldRiders(bool markAboard) {
    for (const Ref<PlayerBehaviour>& rider : onboardPlayers) {
        rider->SetPlayerControlsActive(false, &Object());
        // A kinematic body is not moved by gravity or contacts, so the platform alone carries the
        // rider until ReleaseItemsAndPlayers turns this off.
        rider->myRigidbody->isKinematic = true;
        if (markAboard) rider->onElevator = true;
        rider->Object().SetParent(elevatorPlatformObject);
        Ground(rider->Object());
    }
}

Sequence Elevator::AnimatePlatformMove(std::string triggerName, bool isLab) {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    manager->SetPlayerControlsActive(false, &Object());
    // Runs however the sequence ends, also when AbandonArrival stops it halfway. It holds
    // references of its own instead of `this`, since the elevator may be gone by then.
    const Finally giveControlBack([manager, freezer = Ref<SceneObject>(&Object())] {
        if (manager) manager->SetPlayerControlsActive(true, freezer);
    });
    useSpecial->SetActive(false);
    // From here OnFrame does not slide the door and CallCloseDoor refuses, until the riders are
    // out.
    inMotion = true;
    elevatorGate->SetGate(1);
    co_await FrameEnd();

    PlayArrival(triggerName, isLab);
    // The load screen lifts only after the arrival has been triggered, so the players do not see
    // the platform waiting.
    Loader::Instance()->SetLoadScreen(false);
    co_await Tween(animator->ClipLength(downAnimation), [this](float fraction) { FollowArrival(fraction); });
    co_await Seconds(levelEntrancePauseDuration);

    // Must come before inMotion is cleared: the release reads that flag to decide whether to turn
    // the riders round and make the use point let them go.
    ReleaseItemsAndPlayers();
    inMotion = false;
    co_await Seconds(kDoorOpeningTime);
    useSpecial->SetActive(true);
}

void Elevator::PlayArrival(const std::string& triggerName, bool isLab) {
    animator.SetBool("goingToLab", isLab);
    animator.SetTrigger(triggerName);
}

void Elevator::FollowArrival(float /*fraction*/) {
    GroundAllPlayers();
}

void Elevator::GroundAllPlayers() const {
    for (const Ref<PlayerBehaviour>& rider : onboardPlayers) {
        if (rider) Ground(rider->Object());
    }
}

/// Riders who stayed children of the platform would be destroyed with the scene.
void Elevator::AbandonArrival() {
    // Without a ride the riders were never made children of the platform, so there is nothing to
    // undo.
    if (!inMotion) return;
    // Stopped before the release, so the ride cannot resume and put riders back to platform
    // height. inMotion is still true, and the riders are released as from a ride.
    StopSequences();
    animator.SetSpeed(0);
    ReleaseItemsAndPlayers();
}

Sequence Elevator::IEReleaseItemsAndPlayers() {
    co_await NextFrame();
    ReleaseItemsAndPlayers();
}

void Elevator::ReleaseItemsAndPlayers() {
    Sound().PlayOneShot("event:/UI/Elevator_Open", Position());
    doorOpen = true;

    // Taking the list out leaves the member empty, so a second release finds no cargo; the riders
    // below are handled the same way.
    for (const Ref<SaveWithLevel>& cargo : std::exchange(loadedObjects, {})) {
        if (!cargo) continue;
        cargo->Object().SetParent({});
        cargo->SetRigidbodyActive(true);
    }
    const std::vector<Ref<PlayerBehaviour>> riders = std::exchange(onboardPlayers, {});
    // Those who came in on a ride are not asked at once to go back.
    if (const Ref<ElevatorUse> use = useSpecial ? useSpecial->Get<ElevatorUse>() : nullptr; use && inMotion) {
        use->LetGo(riders);
    }
    for (const Ref<PlayerBehaviour>& rider : riders) {
        if (!rider) continue;
        rider->Object().SetParent({});
        rider->Object().KeepAcrossLoads();
        // Leftover speed is cleared before physics takes over again, or the rider could shoot off
        // when set free.
        rider->myRigidbody->velocity = rider->myRigidbody->angularVelocity = {};
        rider->myRigidbody->isKinematic = false;
        // One whose place is off the platform will never be seen to leave it.
        rider->onElevator = Contains(elevatorPlatform->players, rider);
        // Riders come down facing the controls they held, and step off facing the level instead.
        if (inMotion) rider->Object().SetEuler({0, Object().Euler().y + 180, 0});
        // Names the same object that HoldRiders froze them with. The next line also undoes the
        // SetMovementActive(false) of a departure.
        rider->SetPlayerControlsActive(true, &Object());
        rider->SetMovementActive(true);
    }
    if (const auto grid = LevelGrid::Instance()) grid->armPits = true;
}

Sequence Elevator::CameraLockSequence(float delay, bool ignoreHeight) {
    const Ref<PlayerCamera> rig = PlayerCamera::Instance();
    if (!rig) co_return;
    rig->focusRegions.clear();
    // Applied at once so that the first frame is framed, and again below when the players have
    // reached their places. A scene with a PlayerCamera must have a FollowCamera too, as it is
    // used here untested.
    FollowCamera::Instance()->ApplyFollowPosition(ignoreHeight);
    // By then the players are on their spawn points.
    co_await FrameEnd();

    FollowCamera::Instance()->ApplyFollowPosition(ignoreHeight);
    rig->ChangeCameraState(PlayerCamera::CameraState::Manual);
    co_await Seconds(delay);
    rig->ChangeCameraState(PlayerCamera::CameraState::FollowCamera);
}

void Elevator::AnimationEvent(int i) {
    if (i != 0 && i != 1) return;
    // Both events get the same emitter: 0 starts the sound, and 1 merely changes the parameter of
    // the one already playing. Other numbers are ignored.
    const Ref<SoundEmitter> winch = Object().GetOrAdd<SoundEmitter>();
    winch->event = "event:/SFX/Elevator_Start";
    winch->SetParameter("ElevatorLanded", static_cast<float>(i));
    if (i == 0) winch->Play();
}

Vec3 Elevator::GetRespawnPosition() const {
    std::vector<Vec3> places;
    for (const Ref<SceneObject>& side : sideRespawnPositions) {
        if (side && side->IsActive()) places.push_back(side->Position());
    }
    // Spawn points are a fallback for when no side position is active; they are not mixed with the
    // side positions. If there are none either, the elevator's own position is returned with a
    // warning.
    if (places.empty()) {
        for (const Ref<SpawnPoint>& point : FindAll<SpawnPoint>()) places.push_back(point->Position());
    }
    if (!places.empty()) return Random().Pick(places);
    Log::Warning(*this, "Elevator failed to find a good respawn position.");
    return Position();
}

}  // namespace Tarnwick
