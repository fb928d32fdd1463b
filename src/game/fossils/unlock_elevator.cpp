/*
 * Plays a timed camera shot around the level's elevator as one coroutine. Unlock holds the camera,
 * waits, flies to the blocking platform, opens the gate, pauses and flies on to endTarget, raising
 * a scene event at the start, at the reveal and at the end. Without movesCamera the flights drop
 * out, but the waits, the gate and the events stay.
 */
#include "game/fossils/unlock_elevator.h"

#include "engine/physics/collider.h"
#include "game/camera/camera_flight.h"
#include "game/items/elevator.h"
#include "game/items/gate.h"
#include "game/players/player_freeze.h"

namespace Tarnwick {
namespace {

constexpr Framing kCloseUp{.angle = 25, .distance = 4};
/// What starts the shot, such as the end of a conversation, may hand the camera back for this long.
constexpr int kFramesOfHandOver = 2;

// Runs its full time even without a gate, so the shot keeps its length. The gate is tested again
// at each step, since it may go away during the tween. At fraction 0.25 it is set to 0.75.
Sequence OpenGate(Ref<Gate> gate, float seconds) {
    if (gate) gate->isEnabled = true;
    auto opening = Tween(seconds, [&](float fraction) {
        if (gate) gate->SetGate(1 - fraction);
    });
    co_await opening;
}

}  // namespace

void UnlockElevator::Describe(Description<UnlockElevator>& self) {
    self.Field("endTarget", &UnlockElevator::endTarget);
    self.Field("freezePlayer", &UnlockElevator::freezePlayer);
    self.Field("movesCamera", &UnlockElevator::movesCamera);
    self.Field("cameraMoveCurve", &UnlockElevator::cameraMoveCurve);
    self.Field("showEffect", &UnlockElevator::showEffect);
    self.Field("cameraAngle", &UnlockElevator::cameraAngle);
    self.Field("cameraDistance", &UnlockElevator::cameraDistance);
    self.Field("durationStart", &UnlockElevator::durationStart);
    self.Field("durationCameraToElevator", &UnlockElevator::durationCameraToElevator);
    self.Field("durationUnlockElevator", &UnlockElevator::durationUnlockElevator);
    self.Field("delayUnlockElevator", &UnlockElevator::delayUnlockElevator);
    self.Field("durationCameraToPlayer", &UnlockElevator::durationCameraToPlayer);
    self.Field("onUnlockStart", &UnlockElevator::onUnlockStart);
    self.Field("onUnlockShow", &UnlockElevator::onUnlockShow);
    self.Field("onUnlockEnd", &UnlockElevator::onUnlockEnd);
    self.Operation("PeformUnlock", &UnlockElevator::PeformUnlock);
}

Sequence UnlockElevator::Unlock() {
    const Ref<Elevator> elevator = FindFirst<Elevator>();
    // Without an elevator nothing happens at all: no event is raised, not even onUnlockEnd.
    if (!elevator) co_return;
    {
        // However the shot ends, the camera goes back to the players: the target is no place to leave them looking at.
        // It does so before the end hook, so that whatever that starts may take the camera over.
        const Finally handBack([] { HandCameraBack(); });
        TakeCamera();
        for (int frame = 0; frame < kFramesOfHandOver; ++frame) {
            co_await FrameEnd();
            TakeCamera();
        }
        // Lives to the end of this block, so it is destroyed before handBack runs and before
        // onUnlockEnd is raised.
        std::optional<PlayerFreeze> freeze;
        if (freezePlayer) freeze.emplace(Object());
        co_await Seconds(durationStart);

        onUnlockStart.Raise();
        if (movesCamera) {
            auto flight = FlyCamera(elevator->blockingPlatform->Position(), durationCameraToElevator, cameraMoveCurve,
                                    Framing{cameraAngle, cameraDistance});
            co_await flight;
        }

        onUnlockShow.Raise();
        if (showEffect) elevator->UnlockBlockingPlatform();
        co_await OpenGate(elevator->elevatorGate, durationUnlockElevator);
        co_await Seconds(delayUnlockElevator);

        // With no endTarget the shot ends at the elevator.
        if (movesCamera && endTarget) {
            auto flight = FlyCamera(EndPoint(), durationCameraToPlayer, cameraMoveCurve, kCloseUp);
            co_await flight;
        }
    }
    onUnlockEnd.Raise();
}

// The caller must have checked endTarget. With a collider the camera aims at its top: a target at
// height 0 whose bounds reach 1.8 gives 1.8.
Vec3 UnlockElevator::EndPoint() const {
    const Ref<Collider> collider = endTarget->Get<Collider>();
    return collider ? WithY(endTarget->Position(), collider->WorldBounds().max.y) : endTarget->Position();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::UnlockElevator>;
