/*
 * Runs the elevator's door, the seal in front of it and the departure. The gate's target value is
 * the shared state: 0 is open and 1 is shut. OnFrame slides it towards 0 while doorOpen is set,
 * and CallCloseDoor, called for each held frame, moves it towards 1 once everyone is aboard. On
 * reaching 1, Depart freezes the riders and loads the next map after a pause. The inMotion flag,
 * set during an arrival, keeps both directions still.
 */
#include "game/items/elevator.h"

#include "engine/audio/sound.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/global_save.h"
#include "game/items/elevator_platform.h"
#include "game/items/gate.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

constexpr float kDissolveTime = 0.5f;
const Vec3 kDoorTestOffset{0.12f, 0, 0};

}  // namespace

void Elevator::Describe(Description<Elevator>& self) {
    self.Field("elevatorPlatform", &Elevator::elevatorPlatform);
    self.Field("elevatorPlatformObject", &Elevator::elevatorPlatformObject);
    self.Field("blockingPlatform", &Elevator::blockingPlatform);
    self.Field("animator", &Elevator::animator);
    self.Field("downAnimation", &Elevator::downAnimation);
    self.Field("elevatorGate", &Elevator::elevatorGate);
    self.Field("sideRespawnPositions", &Elevator::sideRespawnPositions);
    self.Field("doorFillCheck", &Elevator::doorFillCheck);
    self.Field("audioElevatorClose", &Elevator::audioElevatorClose);
    self.Field("useSpecial", &Elevator::useSpecial);
    self.Field("cutoffStart", &Elevator::cutoffStart);
    self.Field("cutoffEnd", &Elevator::cutoffEnd);
    self.Field("doorCloseSpeed", &Elevator::doorCloseSpeed);
    self.Field("doorEdge", &Elevator::doorEdge);
    self.Field("doorColliderBoxSize", &Elevator::doorColliderBoxSize);
    self.Field("doorCollisionLayer", &Elevator::doorCollisionLayer);
    self.Field("dropItemTime", &Elevator::dropItemTime);
    self.Field("levelEntrancePauseDuration", &Elevator::levelEntrancePauseDuration);
    self.Field("levelEntranceOffset", &Elevator::levelEntranceOffset);
    self.Field("levelEntranceRotation", &Elevator::levelEntranceRotation);
    self.Field("levelEntranceDistanceStart", &Elevator::levelEntranceDistanceStart);
    self.Field("levelEntranceDistanceEnd", &Elevator::levelEntranceDistanceEnd);
    self.Field("levelEntranceDistanceCurve", &Elevator::levelEntranceDistanceCurve);
    self.Operation("AnimationEvent", &Elevator::AnimationEvent);
    self.Operation("UnlockBlockingPlatform", &Elevator::UnlockBlockingPlatform);
}

void Elevator::OnEnable() {
    Listen(Loader::OnLevelUnload, &Elevator::AbandonArrival);
}

void Elevator::OnStart() {
    if (!Loader::Instance()) return;
    // Whoever has locked the door by now, as the collector does for a new game, has the last word.
    if (LiveSave().IsNewGame() && elevatorGate->isEnabled) CallOpenCloseDoor(true, false);
    SetBlockingPlatformUnlock();
}

void Elevator::OnFrame() {
    if (!doorOpen) return;
    const float closed = elevatorGate->gateTargetValue;
    // Once blocked, the door is tested again only when fully open, so it slides all the way back
    // before it can close again.
    if (doorBlocked && closed <= 0) doorBlocked = IsDoorBlocked();
    if (!inMotion && closed > 0) elevatorGate->SetGate(closed - Time().Delta() * doorCloseSpeed);
}

void Elevator::SetBlockingPlatformUnlock() {
    const Ref<Loader> loader = Loader::Instance();
    // With levelProgress at 3, scene 3 outside the lab shows the whole seal (cutoff 5 by default),
    // while scene 2 shows it gone (0).
    const bool goalIsOpen =
        loader->GetCurrentSceneIndex() >= LiveSave().levelProgress && loader->GetWorldType() != World::Lab;
    SetCutoff(goalIsOpen ? cutoffStart : cutoffEnd);
}

void Elevator::UnlockBlockingPlatform() {
    if (!blockingPlatform || !blockingPlatform->IsActive()) return;
    Sound().PlayOneShot("event:/SFX/Schematic_ElevatorClear", Position());
    Run(IEUnlockBlockingPlatform(kDissolveTime));
}

Sequence Elevator::IEUnlockBlockingPlatform(float durationUnlockElevator) {
    const auto dissolve = [this](float fraction) { SetCutoff(Lerp(cutoffStart, cutoffEnd, fraction)); };
    co_await Tween(durationUnlockElevator, dissolve);
    // Switched off only after the fade, which passes a cutoff of 2.5 at fraction 0.5 with the
    // defaults. From then on UnlockBlockingPlatform returns early, without sound.
    blockingPlatform->SetActive(false);
}

void Elevator::SetCutoff(float amount) const {
    if (blockingPlatform) blockingPlatform->Get<MeshRenderer>()->overrides.SetFloat("_CutoffAmount", amount);
}

void Elevator::CallCloseDoor() {
    if (Loader::Instance()->loading || inMotion || departing) return;
    // A refusal sets doorOpen, which makes OnFrame slide the door back. Getting past this line
    // also proves that the platform exists, which Depart relies on.
    doorOpen = !elevatorPlatform || !elevatorPlatform->allAboard || doorBlocked;
    if (doorOpen) return;

    // The result counts from the next call: this frame still closes by one step, and the next one
    // turns the door round.
    doorBlocked = IsDoorBlocked();
    elevatorGate->alwaysUpdate = false;
    // At speed 1 and 0.02 seconds a frame, a fully open door needs about 50 held frames to shut.
    elevatorGate->SetGate(elevatorGate->gateTargetValue + Time().Delta() * doorCloseSpeed);
    if (elevatorGate->gateTargetValue >= 1) Depart();
}

void Elevator::Depart() {
    // Set first, so that a key still held during dropItemTime cannot start a second departure
    // through CallCloseDoor.
    departing = true;
    elevatorGate->isEnabled = false;
    // Loops over a copy, since a change to the platform's own list while riders are being released
    // would invalidate the iteration.
    for (const Ref<PlayerBehaviour>& rider : std::vector(elevatorPlatform->players)) {
        if (!rider) continue;
        rider->OnInputRelease();
        rider->SetInputActive(false);
        rider->SetMovementActive(false);
        rider->playerAnimaton->myAnimator->SetFloat("moveSpeed", 0);
        rider->CallAnimAction("ResetAnimator");
    }
    Sound().PlayOneShot(audioElevatorClose);
    Run(After(dropItemTime, [this] { MapLoad(); }));
}

void Elevator::MapLoad() {
    Loader::Instance()->DoSaveLoadMap();
}

void Elevator::CallOpenCloseDoor(bool open, bool instant) {
    elevatorGate->isEnabled = true;
    // Opening without `instant` leaves the gate where it is; doorOpen, set below, lets OnFrame
    // slide it from there.
    if (instant || !open) elevatorGate->SetGate(open ? 0 : 1);
    elevatorGate->isEnabled = doorOpen = open;
}

void Elevator::OnPlayerStopUsingDoor() {
    doorBlocked = IsDoorBlocked();
    doorOpen = true;
}

bool Elevator::IsDoorBlocked() const {
    const QueryFilter solids{doorCollisionLayer, Triggers::Ignore};
    // A moving elevator counts as blocked. The query takes half extents, hence the 0.5: a box 1
    // wide reaches 0.5 to either side of the shifted edge.
    return inMotion || !Physics()
                            .OverlapBox(doorEdge->Position() + kDoorTestOffset, doorColliderBoxSize * 0.5f, {}, solids)
                            .empty();
}

// Unlike IsDoorBlocked this ignores inMotion, so it can tell whether the doorway is filled during
// a ride too.
bool Elevator::CheckDoorBlocked() const {
    const Bounds doorway = doorFillCheck->WorldBounds();
    const QueryFilter solids{doorCollisionLayer, Triggers::Ignore};
    return !Physics().OverlapBox(doorway.Center(), doorway.Size() * 0.5f, {}, solids).empty();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Elevator>;
