/*
 * Sets up a player, drives the frame loop and restores a usable state after interruptions.
 * Initialize builds the figure and binds the input device; until then the frame step does nothing.
 * RefreshPlayer is the common reset, run on setup and whenever the component is enabled. The
 * remaining methods move or remove the player, tie them to the elevator, and keep a list of
 * powerups with at most one for each attachment place.
 */
#include "game/players/player_behaviour.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/ambience.h"
#include "engine/render/light.h"
#include "game/camera/camera_parameters.h"
#include "game/core/cutscene_player.h"
#include "game/core/loader.h"
#include "game/core/save_with_level.h"
#include "game/items/elevator.h"
#include "game/items/powerup.h"
#include "game/players/player_animation.h"
#include "game/players/player_manager.h"
#include "game/progression/cheevo_tracker.h"
#include "game/ui/button_sprite_set.h"

namespace Tarnwick {
namespace {

/// The front check's sphere dips this far into the floor.
constexpr float kFrontCheckDip = 0.01f;
// Each unit of ambient brightness takes two units off the lamp.
constexpr float kLampDimmingByAmbience = 2;
// Compared with a squared distance, so the reach is about 1.41 units.
constexpr float kNearElevatorSquared = 2;

bool IsCutscenePlaying() {
    return std::ranges::any_of(FindAll<CutscenePlayer>(), [](Ref<CutscenePlayer> each) { return each->isPlaying; });
}

}  // namespace

void PlayerBehaviour::Describe(Description<PlayerBehaviour>& self) {
    self.Field("playerRigPrefab", &PlayerBehaviour::playerRigPrefab);
    self.Field("visualsTransform", &PlayerBehaviour::visualsTransform);
    self.Field("playerParameters", &PlayerBehaviour::playerParameters);
    self.Field("respawnFX", &PlayerBehaviour::respawnFX);
    self.Field("buttonSpriteSet", &PlayerBehaviour::buttonSpriteSet);
    self.Field("cameraParameters", &PlayerBehaviour::cameraParameters);
    self.Field("myLight", &PlayerBehaviour::myLight);
    self.Field("cameraTarget", &PlayerBehaviour::cameraTarget);
    self.Field("autoDetectControllerType", &PlayerBehaviour::autoDetectControllerType);
    self.Field("invincible", &PlayerBehaviour::invincible);
    self.Field("dustParticles", &PlayerBehaviour::dustParticles);
    self.Field("sparkParticles", &PlayerBehaviour::sparkParticles);
    self.Field("maxIdleTime", &PlayerBehaviour::maxIdleTime);
    self.Field("useLeadSpace", &PlayerBehaviour::useLeadSpace);
    self.Field("myRigidbody", &PlayerBehaviour::myRigidbody);
    self.Field("maxVelocityChange", &PlayerBehaviour::maxVelocityChange);
    self.Field("groundCheckLayer", &PlayerBehaviour::groundCheckLayer);
    self.Field("frontCheck", &PlayerBehaviour::frontCheck);
    self.Field("heldObjectLayer", &PlayerBehaviour::heldObjectLayer);
    self.Field("digLayer", &PlayerBehaviour::digLayer);
    self.Field("turnTolerance", &PlayerBehaviour::turnTolerance);
    self.Field("animatorControlsDig", &PlayerBehaviour::animatorControlsDig);
    self.Field("attachJointSettings", &PlayerBehaviour::attachJointSettings);
    self.Field("fossilPushPullOffset", &PlayerBehaviour::fossilPushPullOffset);
    self.Field("grabAssistTime", &PlayerBehaviour::grabAssistTime);
    self.Field("audioDrag", &PlayerBehaviour::audioDrag);
    self.Field("dragVolume", &PlayerBehaviour::dragVolume);
    self.Field("angularDragFiltering", &PlayerBehaviour::angularDragFiltering);
}

// Must run before play, since it supplies the figure, the input device, the collider and the
// layers that Describe doesn't list.
void PlayerBehaviour::Initialize(int inputPlayerID) {
    const Ref<SceneObject> rig = Instantiate(playerRigPrefab, {Position(), Object().Rotation(), visualsTransform});
    playerAnimaton = rig->Get<PlayerAnimation>();
    // The links are set before the figure is activated, because its start subscribes to the
    // controller and returns without doing so if there is none.
    playerAnimaton->playerBehaviour = this;
    playerAnimaton->playerParameters = playerParameters;
    rig->SetActive(true);

    playerID = inputPlayerID;
    player = Input().Player(playerID);
    if (autoDetectControllerType) DetectControllerType();
    Input().onControllerDisconnected.Subscribe(this, &PlayerBehaviour::ControllerDisconnectedEvent);
    Input().onControllerConnected.Subscribe(this, &PlayerBehaviour::ControllerConnectedEvent);

    myCollider = Get<CapsuleCollider>();
    interactLayer = playerParameters->interactLayers;
    sweepLayer = playerParameters->sweepableLayers;
    // The sphere's centre is put just under one radius above the floor: a radius of 0.3 gives a
    // height of 0.29, so its lowest point lies at -0.01.
    frontCheckTransform = &frontCheck->Object();
    frontCheckTransform->SetLocalPosition(
        WithY(frontCheckTransform->LocalPosition(), frontCheck->Radius() - kFrontCheckDip));
    // The disabled collider takes no part in physics, while its radius and position can still be
    // read.
    frontCheck->SetEnabled(false);
    dragSound = Sound().Create(audioDrag);
    dragSound.AttachTo(&Object());
    createdAt = Time().Now();

    const Ref<PlayerManager> manager = PlayerManager::Instance();
    // A lone player appears without the effect, and so does anyone who arrives during a cutscene.
    if (manager && manager->activePlayers.size() > 1 && !IsCutscenePlaying()) ShowRespawnFX();
    initialized = true;
    RefreshPlayer();
}

void PlayerBehaviour::OnEnable() {
    RefreshPlayer();
    SetPlayerLightIntensity();
}

void PlayerBehaviour::OnDisable() {
    // The touched object is told here, since a disabled player can't report the end of the touch
    // in a later frame.
    if (touchInFront) touchInFront->OnTouchEnd(this);
    StopDragSound();
}

void PlayerBehaviour::OnFrame() {
    if (!player) return;
    // The camera point goes by real time and is updated outside play too, whereas everything below
    // needs the game to be in play.
    if (Time().RealDelta() > 0) UpdateCameraPoint();

    if (!Loader::IsInPlay()) return;
    // The scan comes before the inputs, so a press meets what is in front in this frame.
    ScanInFront();
    PollInputs();
    UpdateAudio();
    // Nobody is dropped for idleness while a level loads.
    if (!IsLevelChanging()) LeaveIfIdle();
}

bool PlayerBehaviour::IsLevelChanging() {
    const Ref<Loader> loader = Loader::Instance();
    return loader && loader->loading;
}

void PlayerBehaviour::RefreshPlayer() {
    CallAnimAction("ResetAnimator");
    OnInputRelease();
    // Sequences stop before the flags below are set, so none of them can resume later and
    // overwrite the fresh state.
    StopSequences();

    // A change of level has cut the death delay short, so the manager will never bring this player back.
    if (std::exchange(awaitingKnockOut, false)) {
        // The exchange clears the flag as it reads it, so a second refresh doesn't join the camera
        // again.
        respawning = false;
        JoinCamera();
    }
    falling = false;
    isDodgeRolling = false;
    stunned = false;
    allowInput = allowMovement = allowRotation = true;
    // Despite its name this holds a moment and not a duration; resetting it to now restarts the
    // idle count.
    timeSinceInput = Time().Now();
    myDeltaPosition = {};
    cameraTarget->SetPosition(Position() + cameraParameters->cameraTargetOffset);
}

void PlayerBehaviour::SetPlayerLightIntensity() {
    const Color ambient = Ambience::Current().AmbientColor();
    const float brightness = (ambient.r + ambient.g + ambient.b) / 3;
    const float most = playerParameters->lightIntensity;
    // With a full intensity of 1.5 and an ambient colour of 0.2, 0.4 and 0.3, the brightness is
    // 0.3 and the lamp gets 0.9. From a brightness of 0.75 on the result is 0, and the lamp's
    // object is switched off.
    myLight->intensity = Clamp(most - kLampDimmingByAmbience * brightness, 0.0f, most);
    myLight->Object().SetActive(myLight->intensity > 0);
}

void PlayerBehaviour::GoToSpawnPoint(Vec3 point) {
    createdAt = Time().Now();
    StopBody();
    cameraTarget->SetPosition(Position() + cameraParameters->cameraTargetOffset);
    // The last position is set to the destination, so the jump isn't taken for movement in the
    // next frame.
    lastFramePosition = point;
    myDeltaPosition = {};
    Object().SetPosition(point);
}

void PlayerBehaviour::Despawn() {
    // What is carried hangs below this object, and would go with it.
    OnInputRelease();
    PlaySpawnFX();
    // The rumble belongs to the input device, which outlives this object, so it has to be stopped
    // by hand.
    if (player) player->SetRumble(0);
    LeaveCamera();
    Object().Destroy();
}

bool PlayerBehaviour::IsMainPlayer() const {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    return manager && manager->GetMainPlayerID() == playerID;
}

void PlayerBehaviour::EnterElevator() {
    if (!elevator) elevator = FindFirst<Elevator>();
    onElevator = true;
}

void PlayerBehaviour::ExitElevator() {
    // The elevator is looked up again for a player who leaves without having entered, so the door
    // is told in that case too.
    if (!elevator) elevator = FindFirst<Elevator>();
    onElevator = false;
    if (elevator) elevator->OnPlayerStopUsingDoor();
    elevator = {};
    if (!carryObject) return;
    // Cargo that goes out in the player's arms no longer counts as being in the elevator.
    if (const auto cargo = carryObject->GetSceneObject()->Get<SaveWithLevel>()) cargo->inElevator = false;
}

bool PlayerBehaviour::NearElevator() const {
    const Ref<Elevator> lift = FindFirst<Elevator>();
    if (!lift) return false;
    const Vec3 way = lift->Position() - Position();
    // The height counts as well. One unit off along two axes gives exactly 2, which is already too
    // far.
    return dot(way, way) < kNearElevatorSquared;
}

bool PlayerBehaviour::CanGetPowerup(Ref<Powerup> powerup) const {
    // Two powerups clash when they attach to the same place. References that have died are passed
    // over and block nothing.
    return std::ranges::none_of(powerups, [&](Ref<Powerup> worn) { return worn && worn->attach == powerup->attach; });
}

bool PlayerBehaviour::GainPowerup(Ref<Powerup> powerup) {
    if (!CanGetPowerup(powerup)) return false;
    powerups.push_back(powerup);
    // The size is read after the new one is added, so the third powerup is the first to be
    // reported, and each gain that leaves more than two reports again.
    if (const auto tracker = CheevoTracker::Instance(); tracker && powerups.size() > 2) tracker->ThreePowerups();
    return true;
}

void PlayerBehaviour::LosePowerup(Ref<Powerup> powerup) {
    EraseFirst(powerups, powerup);
}

void PlayerBehaviour::LoseAllPowerups() {
    // The list is emptied before the loop, which walks over the old contents. An Expire that calls
    // LosePowerup therefore can't change the list being walked.
    for (const Ref<Powerup>& powerup : std::exchange(powerups, {})) {
        if (powerup) powerup->Expire();
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerBehaviour>;
