#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/core/interactions.h"
#include "game/creatures/spawn_points.h"

namespace Engine {
class ParticleSystem;
class Rigidbody;
class SoundEmitter;
class SphereCollider;
}  // namespace Engine

namespace Tarnwick {

class FossilPiece;

/// A burrowing pest that wanders in the shade and gnaws fossils. A brush or a lamp curls it into a ball.
class Crawler : public Component, public ICanDamage, public ICanCrush {
public:
    enum class CrawlerState { None, Entering, Walking, Idle, Attacking, Ball, Exiting, Falling, InLampLight };

    CrawlerState crawlerState = CrawlerState::None;
    bool showStateChanges = false;
    AnimatorRef myAnimator;
    Ref<SphereCollider> myCollider;
    Ref<ParticleSystem> burrowParticles;
    Ref<SoundEmitter> sfxSoundEmitter;
    SoundPath sfxAttack = "event:/SFX/Crawler_Attack";
    SoundPath sfxBurrow = "event:/SFX/Crawler_Burrow";
    SoundPath sfxScared = "event:/SFX/Crawler_Frighten";

    // Its day, in seconds
    float fromGroundDuration = 1;
    float fromPitDuration = 2;
    float boredTimeMin = 3;
    float boredTimeMax = 10;
    float breakDurationMin = 1;
    float breakDurationMax = 3;
    float lifeTimeMin = 30;
    float lifeTimeMax = 120;
    float maxTimeInLight = 3;
    float lightScanFrequency = 0.5f;
    float destroyDelay = 2;

    // As a ball
    float mass = 10;
    float drag = 1;
    float angularDrag = 1;
    float hitForce = 100;
    Vec3 upForce{0, 10, 0};
    float ballDuration = 5;

    // Walking
    float moveSpeedMin = 0;
    float moveSpeedMax = 3;
    float acceleration = 2;
    float decceleration = 5;
    float turnTargetSpeed = 5;
    LayerMask blockingLayers;
    LayerMask tileLayer;  ///< Where the pits are.
    float scanAheadRange = 2;
    float sinTimeSpeed = 0.5f;   ///< Radians a second of the wave whose sign tells a blocked crawler which way to turn.
    float sinTimeStrength = 30;  ///< Degrees a second.

    // Hunting
    LayerMask scanLayers;
    std::vector<Ref<SceneObject>> rayDirections;  ///< It looks the way each of them faces.
    float sightDistance = 5;
    float attackRange = 1;  ///< A squared distance.
    float scanFrequency = 1;
    float attackCooldown = 1.5f;
    Ref<FossilPiece> fossilTarget;

    static void Describe(Description<Crawler>& self);

    void Initialize(Vec3 position, Quat rotation, CrawlerSpawnMode spawnMode);
    /// Refused once it is leaving.
    void ChangeState(CrawlerState newState);
    /// Curls it up until shortly after the lamp's next scan is due.
    void ShineLight(float shineFrequency);
    /// The moment of the bite's clip at which the jaws close.
    void AttackEvent();

    bool InEnabledState() const { return Object().IsActive() && crawlerState != CrawlerState::None && !IsLeaving(); }
    bool HasFallen() const;

    bool OnDamage(float amount, Ref<SceneObject> damager) override;
    void OnBreak() override { OnCrush(); }
    bool OnCrush() override;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { StopSequences(); }

    bool IsLeaving() const { return crawlerState == CrawlerState::Exiting || crawlerState == CrawlerState::Falling; }
    void BeginState();
    void ShowWalking(bool walking) const;
    Sequence EnterScene(float delay);
    Sequence DestroyCrawler();

    void HandleSweep(Ref<PlayerBehaviour> player, Vec3 position);
    Sequence SweepImpact(Vec3 direction);
    void AddRigidbody();
    void RemoveRigidbody();

    void MoveForward();
    void SlowDown();
    bool SomethingInFrontOfMe() const;
    bool PitInFrontOfMe() const;
    Sequence ScanForLight();
    void ReactToLight();

    Sequence ScanForFossils();
    Ref<FossilPiece> FossilInSight() const;
    /// To the nearest point of the target's bounds.
    Vec3 WayToTarget() const;
    float SquaredDistanceToTarget() const;
    void KeepAttacking();
    void Bite() const;
    Sequence RepeatBite();

    CrawlerSpawnMode mySpawnMode = CrawlerSpawnMode::FromGround;
    Ref<Rigidbody> myRigidbody;  ///< Only of a ball.
    SequenceHandle nextBite;
    float currentMoveSpeed = 0;
    float timeInLight = 0;
    bool inDirectionLight = false;
    // Times on the game's clock
    float lifeTime = 60;
    float nextBoredom = 0;
    float breakResetTime = 0;
    float ballResetTime = 0;
};

}  // namespace Tarnwick
