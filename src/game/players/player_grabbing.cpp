// What "Grab" does: carry or drag, until it is let go.

#include "engine/physics/rigidbody.h"
#include "engine/physics/spring_joint.h"
#include "game/core/save_with_level.h"
#include "game/items/powerup.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {
namespace {

constexpr float kLeastDragStrength = 0.1f;
constexpr float kMostDragStrength = 10;
/// Puts the push-pull measure below 0 for a pull and above it for a push.
constexpr float kPushPullMiddle = 0.8f;
constexpr float kStraightDragTolerance = 0.25f;
const std::string kDragSoundLevel = "Magnitude";

}  // namespace

Sequence PlayerBehaviour::OnInputGrab(float tryTime) {
    if (!allowGrab || carryObject || dragObject) co_return;

    const Ref<ICanCarry> carriable = GetObjectInFrontOfMe<ICanCarry>(interactLayer);
    const bool hasAnswered = static_cast<bool>(carriable);
    const bool lifted = carriable && TryCarry(carriable);
    if (lifted) co_await NextFrame();
    const Ref<ICanDrag> draggable = GetObjectInFrontOfMe<ICanDrag>(interactLayer);
    if (draggable) TryDrag(draggable);
    if (hasAnswered || draggable) co_return;

    // The button may have come a moment early, on the way up to the thing.
    for (float elapsed = 0; elapsed < tryTime; elapsed += Time().Delta()) {
        if (const auto toCarry = GetObjectInFrontOfMe<ICanCarry>(interactLayer)) {
            if (TryCarry(toCarry)) co_return;
        } else if (const auto toDrag = GetObjectInFrontOfMe<ICanDrag>(interactLayer)) {
            if (TryDrag(toDrag)) co_return;
        }
        co_await FrameEnd();
    }
}

bool PlayerBehaviour::TryCarry(Ref<ICanCarry> thing) {
    if (!thing->OnPickup(this)) return false;
    // The platform doesn't see a thing leave that is lifted off it. If it stays aboard, it is marked again.
    if (const auto cargo = thing->GetSceneObject()->Get<SaveWithLevel>()) cargo->inElevator = false;
    carryObject = thing;
    carryCollider = thing->GetCollider();
    CallAnimAction("HoldStart");
    return true;
}

bool PlayerBehaviour::TryDrag(Ref<ICanDrag> thing) {
    if (!thing->OnGrab(this)) return false;
    dragSound.Start();
    dragObject = thing;
    return true;
}

bool PlayerBehaviour::ForceGrab(Ref<ICanCarry> carryComponent) {
    OnInputRelease();
    return TryCarry(carryComponent);
}

void PlayerBehaviour::OnInputGrabHold(bool leftLock, bool rightLock) {
    if (!allowGrab || !dragObject) return;
    if (leftLock) {
        ChangeLockMode(DragLockMode::Lock_Rotation);
        dragObject->OnLockRotation();
    } else if (rightLock) {
        ChangeLockMode(DragLockMode::Lock_Position);
        dragObject->OnLockPosition();
    } else {
        ChangeLockMode(DragLockMode::No_Lock);
        dragObject->OnLockReset();
    }
}

void PlayerBehaviour::OnInputRelease() {
    grabAssistCoroutine.Stop();
    StopDragSound();
    OnDragAction.Raise(false, {});
    if (dragObject) dragObject->OnRelease(this);
    dragObject = {};
    dragTransform = {};
    if (const Ref<SpringJoint> joint = Get<SpringJoint>()) joint->Remove();

    // The arms come down even if what they held has been destroyed.
    if (carryObject.Id() != Identity()) {
        CallAnimAction("HoldEnd");
        carryCollider = {};
        if (carryObject) carryObject->OnDrop(this);
        carryObject = {};
        ClearMovementPenalty();
    }
    Run(ResetConstraints());
}

Sequence PlayerBehaviour::ResetConstraints() {
    co_await NextStep();
    const Finally upright([body = myRigidbody] {
        if (body) body->constraints = Constraints::FreezeRotationX | Constraints::FreezeRotationZ;
    });
    myRigidbody->constraints = Constraints::None;
    co_await NextStep();
}

void PlayerBehaviour::OnDragStart(Ref<SceneObject> draggable) {
    OnDragAction.Raise(true, draggable);
    dragTransform = draggable;
    AttachWithJoint(draggable);
}

void PlayerBehaviour::AttachWithJoint(Ref<SceneObject> attachThis) {
    if (attachThis == &Object()) return;
    attachedRigidbody = attachThis->Get<Rigidbody>();
    if (!attachedRigidbody) {
        return Log::Warning(*attachThis, "Object: {} needs a rigidbody for AttachWithJoint to work.", attachThis->name);
    }
    attachJoint = attachJointSettings.AddTo(Object(), attachedRigidbody);
}

void PlayerBehaviour::OnDragEnd(Ref<SceneObject> draggable) {
    StopDragSound();
    OnDragAction.Raise(false, {});
    dragTransform = {};
    RemoveAttachedJoint(draggable);
}

void PlayerBehaviour::RemoveAttachedJoint(Ref<SceneObject> draggable) {
    // A joint that has lost its other body would tether the player to the spot.
    if (attachJoint && (!attachedRigidbody || draggable == &attachedRigidbody->Object())) attachJoint->Remove();
}

void PlayerBehaviour::CalculateDragParameters() {
    if (!dragTransform || !attachedRigidbody) return;
    // Both vectors are read as angles: the measure grows as the stick and the way from the load to the player differ.
    const Quat stick = FromEuler(moveDirection.x, 0, moveDirection.y);
    const Quat fromLoad = FromEuler(WithY(Position() - dragTransform->Position(), 0));
    pushPullAngle = Angle(stick, fromLoad) - kPushPullMiddle;
    if (!angularDragFiltering) return;

    const PlayerParameters& tuning = *playerParameters;
    const bool sideways = std::abs(pushPullAngle + fossilPushPullOffset) > kStraightDragTolerance;
    attachedRigidbody->angularDrag =
        Lerp(attachedRigidbody->angularDrag, sideways ? tuning.fossilRotationDampenZ : tuning.fossilRotationDampenX,
             Time().Step() * tuning.fossilRotationDampenTween);
}

void PlayerBehaviour::UpdateAudio() {
    if (dragTransform) dragSound.SetParameter(kDragSoundLevel, moveSpeed * dragVolume);
}

void PlayerBehaviour::StopDragSound() {
    dragSound.SetParameter(kDragSoundLevel, 0);
    dragSound.Stop();
}

float PlayerBehaviour::DragStrength() const {
    return Clamp(playerParameters->dragStrength - bonusDrag, kLeastDragStrength, kMostDragStrength);
}

float PlayerBehaviour::GetDragPowerup() const {
    float most = 0;
    for (const Ref<Powerup>& powerup : powerups) {
        if (powerup) most = std::max(most, powerup->bonusDrag);
    }
    return most;
}

}  // namespace Tarnwick
