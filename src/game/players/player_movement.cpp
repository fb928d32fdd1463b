// How a player walks, turns and rolls.

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/loader.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/progression/cheevo_tracker.h"

namespace Tarnwick {
namespace {

/// Seconds for which a body that has just been placed is left alone.
constexpr float kSettlingTime = 0.5f;
constexpr float kSlowestWalk = 0.01f;
/// The share of the top speed at which the walk plays at its own pace.
constexpr float kBriskWalk = 0.8f;
/// Downward speed that every walking step adds, which keeps the feet on the ground over small bumps.
constexpr float kFootHold = 1;
// In degrees. A smaller turn is not worth making.
constexpr float kFacingTolerance = 1;

// With steps of 45, 100 becomes 2.2 steps, rounds to 2 and gives 90. The step must not be zero.
float RoundToNearest(float roundThis, float toTheNearest) {
    return Round(roundThis / toTheNearest) * toTheNearest;
}

}  // namespace

// Moving and turning use the grounded value that the previous step found, because GroundCheck runs
// last.
void PlayerBehaviour::OnStep() {
    if (!player || IsLevelChanging() || Time().Now() - createdAt <= kSettlingTime) return;
    CharacterMove();
    CharacterRotate();
    GroundCheck();
}

void PlayerBehaviour::CharacterMove() {
    const PlayerParameters& tuning = *playerParameters;
    Rigidbody& body = *myRigidbody;

    // Limiting the length keeps diagonals from being faster: (1, 1) has a length of 1.41 and is
    // cut to 1, while a half-tilted stick still gives half the speed.
    const Vec3 target = ClampLength(Vec3(moveDirection.x, 0, moveDirection.y), 1) * currentSpeed;
    const bool moving = CanWalk() && Length(target) > kSlowestWalk;
    moveSpeed = 0;
    if (moving) {
        // With a top speed of 5, a body moving at 4 gives 4 / (5 * 0.8) = 1.
        moveSpeed = Length(body.velocity) / (tuning.maxSpeed * kBriskWalk);
        const Vec3 change = glm::clamp(target - body.velocity, -maxVelocityChange, maxVelocityChange);
        // Replaces the vertical part of the change. The target has no height, so keeping that part
        // would work against the fall. Without gravity, as in a roll, nothing is added downwards.
        body.AddForce(WithY(change, body.useGravity ? -kFootHold : 0), ForceMode::VelocityChange);
    }
    CalculateDragParameters();

    if (!grounded && !respawning && body.useGravity) {
        const float pull = Time().Step() * tuning.fallAcceleration;
        // Closes a share of the gap to fallingVelocity in each step: 0.02 seconds at an
        // acceleration of 5 is a tenth, so from 0 towards -20 the first step gives -2.
        body.velocity.y = Lerp(body.velocity.y, tuning.fallingVelocity, pull);
    }

    const float wanted = moving ? GetMaxMoveSpeed() : GetMinMoveSpeed();
    // The result serves the next step, as the target above is already worked out. The penalty
    // scales both limits, so it bites at once: a factor of 0.5 cuts a top speed of 6 to 3 without
    // waiting for the slowdown.
    currentSpeed = Clamp(MoveTowards(currentSpeed, wanted, Time().Step() * tuning.acceleration),
                         GetMinMoveSpeed() * movementPenaltyFactor, GetMaxMoveSpeed() * movementPenaltyFactor);
}

void PlayerBehaviour::CharacterRotate() {
    if (!CanWalk() || !grounded || !allowRotation) return;

    // While something is dragged, the player faces that object and the stick's facing is ignored.
    if (dragTransform) {
        if (!attachedRigidbody || !dragObject) return;
        Vec3 look = dragObject->GetLookTarget(Position());
        if (Normalized(look - Position()) == Vec3()) look = dragTransform->Position();
        // Looking at a point of the player's own height keeps the body from tilting.
        Object().LookAt(WithY(look, Position().y));
        return;
    }

    // Keeps just the turn around the vertical, so the player is set upright even when no direction
    // is held.
    Quat rotation = FromEuler(0, Object().Euler().y, 0);
    if (faceDirection != Vec2()) {
        // With x first, straight up on the stick is 0 degrees and right is 90. For (1, 0.5) the
        // angle is 63.4, which a snap of 45 turns into 45.
        const float yaw = Degrees(std::atan2(faceDirection.x, faceDirection.y));
        const Quat target = FromEuler(0, RoundToNearest(yaw, playerParameters->rotationSnap), 0);
        const float rate = playerParameters->turnSpeed * movementPenaltyFactor;
        if (Angle(rotation, target) > kFacingTolerance) rotation = Lerp(rotation, target, Time().Step() * rate);
    }
    Object().SetRotation(rotation);
}

void PlayerBehaviour::GroundCheck() {
    // Leaves grounded at its last value while a fall is ruled out, for instance throughout a roll.
    if (!CanFall()) return;
    // The sphere sits a little below the feet, so small gaps under them still count as ground.
    const Vec3 centre = Position() - kUp * playerParameters->groundCheckTolerance;
    grounded = !Physics()
                    .OverlapSphere(centre, playerParameters->groundCheckRadius, {groundCheckLayer, Triggers::Ignore})
                    .empty();
    if (Position().y < playerParameters->killY) OnFall();
}

void PlayerBehaviour::StopBody() {
    myRigidbody->velocity = {};
    myRigidbody->angularVelocity = {};
}

void PlayerBehaviour::ResetMovement() {
    StopBody();
    currentSpeed = 0;
    moveDirection = {};
}

SaveTransform PlayerBehaviour::TransformToSave(const SceneObject& object) {
    return SaveTransform::Of(object, true);
}

std::string PlayerBehaviour::GetTransformData() const {
    return TransformToSave(Object()).ToText();
}

void PlayerBehaviour::DoDodge() {
    if (!grounded || Time().Now() - lastDodgeTime <= playerParameters->dodgeCooldown) return;
    OnInputRelease();
    // Starts both the cooldown and the invincible time; they run from the beginning of the roll,
    // not from its end.
    lastDodgeTime = Time().Now();
    SetPlayerControlsActive(false, &Object());
    // EndDodge switches gravity on again and hands the controls back with the same freezer.
    myRigidbody->useGravity = false;
    CallAnimAction("Dodge");
    dodgePush = Run(DodgeMovement());
}

Sequence PlayerBehaviour::DodgeMovement() {
    isDodgeRolling = true;
    const float duration = playerParameters->dodgeDuration;
    float distance = 0;
    Vec3 previousPosition = Position();
    for (float elapsed = 0; elapsed < duration; elapsed += Time().Step()) {
        // Adds the way covered since the last pass, so the sum is the length of the path and not
        // the straight line. The first pass adds 0.
        distance += Distance(Position(), std::exchange(previousPosition, Position()));
        // The push fades evenly: a power of 10 has dropped to 5 halfway through the duration.
        const Vec3 push = Object().Forward() * playerParameters->dodgePower * (1 - elapsed / duration);
        myRigidbody->AddForce(WithY(push, 0), ForceMode::Impulse);
        co_await NextStep();
    }
    if (const Ref<PlayerManager> manager = PlayerManager::Instance()) manager->PlayerDodgeRoll(distance);
    isDodgeRolling = false;
}

void PlayerBehaviour::EndDodge() {
    myRigidbody->useGravity = true;
    // Without this the speed of the last pushes would carry the player on.
    myRigidbody->velocity = {};
    SetPlayerControlsActive(true, &Object());
}

void PlayerBehaviour::CancelDodgeRoll() {
    if (!isDodgeRolling) return;
    dodgePush.Stop();
    CallAnimAction("DodgeCancel");
    // The stopped sequence can no longer clear this itself. It also never reports its distance, so
    // a cancelled roll raises no OnDodgeRoll.
    isDodgeRolling = false;
    EndDodge();
}

// Not a plain question: each true answer tells the tracker of a dodge, so ask it only when a hit
// would otherwise land.
bool PlayerBehaviour::IsInvincibleFromDodge() const {
    if (Time().Now() - lastDodgeTime >= playerParameters->dodgeInvincibleTime) return false;
    if (const auto tracker = CheevoTracker::Instance()) tracker->PlayerDodgedCaveIn();
    return true;
}

}  // namespace Tarnwick
