#pragma once

#include "engine/animation/animator.h"
#include "game/core/interactions.h"
#include "game/core/save_with_level.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
class SphereCollider;
}  // namespace Engine

namespace Tarnwick {

class PassOnEvent;
class TriggerColliderReporter;

/// A beast that physics moves. It walks in short spells, turns at obstacles and pits, and pounces on whatever ahead of
/// it can be hurt. Its clips time the pounce. Its pivot is the middle of its sphere.
class MonsterBehaviour : public SaveWithLevel, public ICanCrush, public ICanDamage, public ICanFall {
public:
    enum class MonsterState { dead, attacking, walking, turning, unconscious, held, defeated };

    Event<Ref<MonsterBehaviour>> OnMonsterDied;

    MonsterState myState = MonsterState::unconscious;
    AnimatorRef myAnimator;
    Ref<PassOnEvent> animationEvents;
    Ref<TriggerColliderReporter> pitCheck;
    float minWalkTime = 0.5f;
    float maxWalkTime = 2;
    float speed = 1;
    float rotationStep = 45;
    float rotationSpeed = 10;
    Quat targetRotation;
    float sightDistance = 3;
    float touchDistance = 0.5f;
    LayerMask navigationLayer;
    LayerMask interestingObjects;
    float leapForce = 500;
    float tumbleTime = 1;
    int attackPower = 1;
    Ref<SceneObject> attackPosition;
    float attackRadius = 0;
    Ref<ParticleSystem> hitFX;

    static void Describe(Description<MonsterBehaviour>& self);

    virtual void ChangeState(MonsterState newState);
    /// Only aims; the turning state does the rest.
    virtual void TurnTowards(Vec3 from, Vec3 towards);
    void EventMonsterDied() { OnMonsterDied.Raise(this); }

    bool OnCrush() override;
    bool OnDamage(float amount, Ref<SceneObject> /*damager*/) override { return amount > 0 && OnCrush(); }
    void OnBreak() override { OnCrush(); }
    void OnFall() override;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;

    virtual void Walk();
    virtual void Turn();
    virtual void BeStunned();
    virtual void ScanAhead();
    virtual void Attack(Ref<SceneObject> /*prey*/) { ChangeState(MonsterState::attacking); }
    virtual void ChangeDirection();
    /// A heading of the world, not a turn: north, or that far to either side of it.
    virtual Quat RandomLeftOrRight(float turnAmount);
    virtual void PitCheck_OnBump(Ref<Collider> collider);
    virtual void OnEventFiredNumbered(int number);

private:
    void StandUp();
    void Strike();

    Ref<SphereCollider> myCollider;
    Ref<Rigidbody> myRigidbody;
    float cooldown = 1;  ///< Seconds until it acts again.
    float walkTime = 2;
};

}  // namespace Tarnwick
