/*
 * Drives a monster as a state machine on the physics step: it walks by pushing its rigidbody,
 * turns on the spot, or lies stunned until a timer runs out. While walking it casts a sphere
 * ahead, attacks what can be damaged and turns away from obstacles. The attack itself is paced by
 * numbered events from the animation clips, which trigger the leap, the hit and the return to
 * walking. State changes go through ChangeState, which sets the timers and animator flags that the
 * next steps rely on.
 */
#include "game/creatures/monster_behaviour.h"

#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/key_frame_relays.h"
#include "game/creatures/trigger_collider_reporter.h"
#include "game/fossils/fossil_piece.h"

namespace Tarnwick {
namespace {

using enum MonsterBehaviour::MonsterState;

/// The numbers that its clips send.
enum KeyFrame { kLeap, kHit, kWalkOn };

constexpr float kLongestHesitation = 0.2f;
constexpr float kGreatestPush = 2;
/// So that a cast along the floor doesn't graze it.
constexpr float kCastShrink = 0.99f;
constexpr float kSwerve = 45;
// In degrees. Turn closes a share of the remaining angle each step and would hardly ever land
// exactly on target.
constexpr float kOnCourse = 2;
constexpr float kSideOdds = 1.1f;

}  // namespace

void MonsterBehaviour::Describe(Description<MonsterBehaviour>& self) {
    self.Base<SaveWithLevel>();
    self.Field("myState", &MonsterBehaviour::myState);
    self.Field("myAnimator", &MonsterBehaviour::myAnimator);
    self.Field("animationEvents", &MonsterBehaviour::animationEvents);
    self.Field("pitCheck", &MonsterBehaviour::pitCheck);
    self.Field("minWalkTime", &MonsterBehaviour::minWalkTime);
    self.Field("maxWalkTime", &MonsterBehaviour::maxWalkTime);
    self.Field("speed", &MonsterBehaviour::speed);
    self.Field("rotationStep", &MonsterBehaviour::rotationStep);
    self.Field("rotationSpeed", &MonsterBehaviour::rotationSpeed);
    self.Field("targetRotation", &MonsterBehaviour::targetRotation);
    self.Field("sightDistance", &MonsterBehaviour::sightDistance);
    self.Field("touchDistance", &MonsterBehaviour::touchDistance);
    self.Field("navigationLayer", &MonsterBehaviour::navigationLayer);
    self.Field("interestingObjects", &MonsterBehaviour::interestingObjects);
    self.Field("leapForce", &MonsterBehaviour::leapForce);
    self.Field("tumbleTime", &MonsterBehaviour::tumbleTime);
    self.Field("attackPower", &MonsterBehaviour::attackPower);
    self.Field("attackPosition", &MonsterBehaviour::attackPosition);
    self.Field("attackRadius", &MonsterBehaviour::attackRadius);
    self.Field("hitFX", &MonsterBehaviour::hitFX);
}

void MonsterBehaviour::OnCreate() {
    myCollider = Get<SphereCollider>();
    myRigidbody = Get<Rigidbody>();
    // The clips' events drive leap, hit and walking on. Without this subscription an attack would
    // neither land nor end.
    animationEvents->OnEventFiredNumbered.Subscribe(this, &MonsterBehaviour::OnEventFiredNumbered);
    ChangeState(walking);
}

void MonsterBehaviour::OnStart() {
    pitCheck->OnBump.Subscribe(this, &MonsterBehaviour::PitCheck_OnBump);
}

void MonsterBehaviour::OnStep() {
    // The elevator takes its cargo's bodies away, and gives them new ones.
    myRigidbody = Get<Rigidbody>();
    // Without a body every state is on hold, including the stun's countdown.
    if (!myRigidbody) return;

    // The walk plays in step with the real speed: at half of `speed` it runs at 0.5, and at a
    // standstill it stops. Other states play at normal pace.
    myAnimator.SetSpeed(myState == walking ? Length(myRigidbody->velocity) / speed : 1);
    if (myState == walking) {
        Walk();
    } else if (myState == turning) {
        Turn();
    } else if (myState == unconscious) {
        BeStunned();
    }
}

void MonsterBehaviour::ChangeState(MonsterState newState) {
    // Comes before the new state is applied, as StandUp belongs to leaving the stun, whichever
    // state follows.
    if (myState == unconscious) StandUp();
    if (newState == dead) {
        Object().Destroy();
    } else if (newState == attacking) {
        myAnimator.SetTrigger("attacking");
    } else if (newState == walking) {
        // Walking and the stun share this timer: here it is a pause of up to 0.2 s before the
        // first push, there the time spent lying.
        cooldown = Random().Range(0, kLongestHesitation);
        walkTime = Random().Range(minWalkTime, maxWalkTime);
    } else if (newState == turning && myRigidbody) {
        // Turning happens on the spot, so what is left of the walk's speed is removed.
        myRigidbody->velocity = Vec3(0);
    } else if (newState == unconscious) {
        cooldown = tumbleTime;
    }
    myAnimator.SetBool("stunned", newState == dead || newState == unconscious || newState == defeated);
    myAnimator.SetBool("walking", newState == walking || newState == turning);
    myState = newState;
}

// Of targetRotation just the heading is kept, which sets a toppled monster upright. The spin is
// cleared and rotation frozen so that physics can't tip it over again.
void MonsterBehaviour::StandUp() {
    targetRotation = AngleAxis(ToEuler(targetRotation).y, kUp);
    Object().SetRotation(targetRotation);
    if (!myRigidbody) return;
    myRigidbody->angularVelocity = Vec3(0);
    myRigidbody->constraints = Constraints::FreezeRotation;
}

// Needs myRigidbody, which OnStep has checked before the call.
void MonsterBehaviour::Walk() {
    if (cooldown > 0) {
        cooldown -= Time().Delta();
        return;
    }
    if (walkTime <= 0) return ChangeDirection();

    walkTime -= Time().Delta();
    // The push is the gap between wanted and present velocity, without the vertical part, so
    // falling is left to gravity.
    const Vec3 push = WithY(Object().Forward() * speed - myRigidbody->velocity, 0);
    // The limit holds for each axis, and the mass plays no part: from rest with a speed of 3 along
    // z, one step adds 2 and the next the missing 1.
    myRigidbody->AddForce(glm::clamp(push, -kGreatestPush, kGreatestPush), ForceMode::VelocityChange);
    ScanAhead();
}

// Things of interest are looked for first and further out, so a target is attacked even if an
// obstacle is also within touch.
void MonsterBehaviour::ScanAhead() {
    const auto look = [this](float distance, LayerMask layers) {
        return Physics().SphereCast(Position(), myCollider->Radius() * kCastShrink, Object().Forward(), distance,
                                    {layers, Triggers::Ignore});
    };
    if (const auto seen = look(sightDistance, interestingObjects)) {
        SceneObject& thing = seen->collider->Object();
        // Its own colliders and things that can't be damaged don't count, and the search goes on
        // to the obstacles.
        if (!thing.IsWithin(Object()) && thing.Root()->Get<ICanDamage>()) return Attack(&thing);
    }
    if (!look(touchDistance, navigationLayer)) return;

    // The swerve is a multiple of 45 degrees from the present heading: -2 gives a quarter turn. On
    // 0 it is already on course, and Turn sends it walking again in the next step.
    const float swerve = kSwerve * static_cast<float>(Random().Between(-3, 2));
    targetRotation = FromEuler(Object().Euler() + kUp * swerve);
    ChangeState(turning);
}

void MonsterBehaviour::Turn() {
    Object().SetRotation(Lerp(Object().Rotation(), targetRotation, Time().Delta() * rotationSpeed));
    if (Angle(Object().Rotation(), targetRotation) < kOnCourse) ChangeState(walking);
}

void MonsterBehaviour::BeStunned() {
    cooldown -= Time().Delta();
    if (cooldown > 0) return;
    // This call stands it up, using the heading in targetRotation, so it has to come before
    // ChangeDirection replaces that heading.
    ChangeState(walking);
    ChangeDirection();
}

void MonsterBehaviour::ChangeDirection() {
    targetRotation = RandomLeftOrRight(rotationStep);
    ChangeState(walking);
}

// The result is a heading in the world, not relative to the present one. Rounding an even draw
// from -1.1 to 1.1 gives 0 in about 45 percent of cases and each side in about 27: with a
// turnAmount of 90 that is -90, 0 or 90 degrees.
Quat MonsterBehaviour::RandomLeftOrRight(float turnAmount) {
    return AngleAxis(turnAmount * Round(Random().Range(-kSideOdds, kSideOdds)), kUp);
}

void MonsterBehaviour::PitCheck_OnBump(Ref<Collider> /*collider*/) {
    ChangeDirection();
    // Must follow ChangeDirection, which leaves the state at walking; in the other order it would
    // walk on towards the pit instead of turning.
    ChangeState(turning);
}

void MonsterBehaviour::TurnTowards(Vec3 from, Vec3 towards) {
    // Sets just the heading, not the state. The target is brought to the height of `from`, so
    // passing its own position keeps the monster level.
    targetRotation = LookRotation(WithY(towards, from.y) - Position());
}

// The clips must send the numbers in the order of KeyFrame, starting at 0; others are ignored. A
// leap needs a body, and as an impulse it carries a heavier monster less far.
void MonsterBehaviour::OnEventFiredNumbered(int number) {
    if (number == kLeap && myRigidbody) {
        myRigidbody->AddForce(Object().Forward() * leapForce, ForceMode::Impulse);
    } else if (number == kHit) {
        Strike();
    } else if (number == kWalkOn) {
        ChangeState(walking);
    }
}

void MonsterBehaviour::Strike() {
    const auto power = static_cast<float>(attackPower);
    for (const Ref<Collider>& struck : Physics().OverlapSphere(attackPosition->Position(), attackRadius)) {
        if (!struck || struck->Object().IsWithin(Object())) continue;
        const Ref<SceneObject> root = struck->Object().Root();
        if (const Ref<FossilPiece> piece = root->Get<FossilPiece>()) {
            if (piece->OnDamage(power, &Object())) hitFX->Play();
            // The first fossil piece ends the strike, so whatever comes after it in the list is
            // spared. Other victims don't end it.
            return;
        }
        if (const Ref<ICanDamage> victim = root->Get<ICanDamage>()) victim->OnDamage(power, &Object());
    }
}

bool MonsterBehaviour::OnCrush() {
    // The death is announced before the object starts dying, and the test keeps a second crush or
    // an earlier fall from announcing it twice.
    if (!Object().IsDying()) EventMonsterDied();
    Object().Destroy();
    return true;
}

void MonsterBehaviour::OnFall() {
    if (Object().IsDying()) return;
    ChangeState(dead);
    // The dying object lasts a little beyond the call that destroys it, and meanwhile its collider
    // should touch nothing.
    myCollider->SetEnabled(false);
    EventMonsterDied();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MonsterBehaviour>;
