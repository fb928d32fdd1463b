/*
 * Runs a creature as a state machine that enters, walks, idles, attacks fossils, curls into a
 * ball, and ends by burrowing or falling. Initialize places it; after the entrance delay,
 * EnterScene starts the scans for fossils and light and sets it walking. State changes pass
 * through ChangeState, and BeginState does the entry work, such as drawing timers or adding a
 * body. OnFrame checks lifetime, height and light before acting on the state. Sweeps, lamplight
 * and damage arrive from outside and use the same ChangeState.
 */
#include "game/creatures/crawler.h"

#include "engine/audio/sound.h"
#include "engine/audio/sound_emitter.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/creatures/crawler_spawner.h"
#include "game/fossils/fossil_piece.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr float kFallenHeight = -0.1f;
constexpr float kLampAfterglow = 0.5f;
constexpr float kHurtDestroyDelay = 0.1f;
constexpr float kPushShare = 0.33f;

}  // namespace

void Crawler::Describe(Description<Crawler>& self) {
    self.Field("showStateChanges", &Crawler::showStateChanges);
    self.Field("myAnimator", &Crawler::myAnimator);
    self.Field("myCollider", &Crawler::myCollider);
    self.Field("burrowParticles", &Crawler::burrowParticles);
    self.Field("sfxSoundEmitter", &Crawler::sfxSoundEmitter);
    self.Field("sfxAttack", &Crawler::sfxAttack);
    self.Field("sfxBurrow", &Crawler::sfxBurrow);
    self.Field("sfxScared", &Crawler::sfxScared);
    self.Field("fromGroundDuration", &Crawler::fromGroundDuration);
    self.Field("fromPitDuration", &Crawler::fromPitDuration);
    self.Field("boredTimeMin", &Crawler::boredTimeMin);
    self.Field("boredTimeMax", &Crawler::boredTimeMax);
    self.Field("breakDurationMin", &Crawler::breakDurationMin);
    self.Field("breakDurationMax", &Crawler::breakDurationMax);
    self.Field("lifeTimeMin", &Crawler::lifeTimeMin);
    self.Field("lifeTimeMax", &Crawler::lifeTimeMax);
    self.Field("maxTimeInLight", &Crawler::maxTimeInLight);
    self.Field("lightScanFrequency", &Crawler::lightScanFrequency);
    self.Field("destroyDelay", &Crawler::destroyDelay);
    self.Field("mass", &Crawler::mass);
    self.Field("drag", &Crawler::drag);
    self.Field("angularDrag", &Crawler::angularDrag);
    self.Field("hitForce", &Crawler::hitForce);
    self.Field("upForce", &Crawler::upForce);
    self.Field("ballDuration", &Crawler::ballDuration);
    self.Field("moveSpeedMin", &Crawler::moveSpeedMin);
    self.Field("moveSpeedMax", &Crawler::moveSpeedMax);
    self.Field("acceleration", &Crawler::acceleration);
    self.Field("decceleration", &Crawler::decceleration);
    self.Field("turnTargetSpeed", &Crawler::turnTargetSpeed);
    self.Field("blockingLayers", &Crawler::blockingLayers);
    self.Field("tileLayer", &Crawler::tileLayer);
    self.Field("scanAheadRange", &Crawler::scanAheadRange);
    self.Field("sinTimeSpeed", &Crawler::sinTimeSpeed);
    self.Field("sinTimeStrength", &Crawler::sinTimeStrength);
    self.Field("scanLayers", &Crawler::scanLayers);
    self.Field("rayDirections", &Crawler::rayDirections);
    self.Field("sightDistance", &Crawler::sightDistance);
    self.Field("attackRange", &Crawler::attackRange);
    self.Field("scanFrequency", &Crawler::scanFrequency);
    self.Field("attackCooldown", &Crawler::attackCooldown);
    self.Operation("AttackEvent", &Crawler::AttackEvent);
}

void Crawler::OnEnable() {
    if (const auto players = PlayerManager::Instance()) Listen(players->OnPlayerSweep, &Crawler::HandleSweep);
}

void Crawler::Initialize(Vec3 position, Quat rotation, CrawlerSpawnMode spawnMode) {
    mySpawnMode = spawnMode;
    Object().SetPose(position, rotation);
    Object().SetActive(true);
    ChangeState(CrawlerState::Entering);
    // Holds the moment of death on the game clock, not a length: at time 100, a draw of 20 gives
    // 120. The other timers work the same way.
    lifeTime = Time().Now() + Random().Range(lifeTimeMin, lifeTimeMax);
}

void Crawler::ChangeState(CrawlerState newState) {
    // Entering the current state again does nothing, so its timers and effects don't restart. A
    // crawler that is leaving accepts no further change.
    if (newState == crawlerState || IsLeaving()) return;
    if (showStateChanges) {
        Log::Info("{:04.0f}: Change State: {} --> {}", Time().Now(), EnumName(crawlerState), EnumName(newState));
    }
    // Only the ball and the fall are driven by physics. Going from one to the other keeps the
    // body, so its motion carries on.
    if (newState != CrawlerState::Ball && newState != CrawlerState::Falling) RemoveRigidbody();
    crawlerState = newState;
    BeginState();
}

void Crawler::BeginState() {
    // An attack leaves the step sound and the walking animation as the previous state set them.
    if (crawlerState != CrawlerState::Attacking) ShowWalking(crawlerState == CrawlerState::Walking);
    // Must come before the switch, because DestroyCrawler is itself a sequence started there and
    // would be stopped too.
    if (IsLeaving()) StopSequences();

    switch (crawlerState) {
        case CrawlerState::Entering: {
            const bool fromPit = mySpawnMode == CrawlerSpawnMode::FromPits;
            myAnimator.SetTrigger(fromPit ? "pitEnter" : "digEnter");
            if (fromPit) burrowParticles->Play();
            Run(EnterScene(fromPit ? fromPitDuration : fromGroundDuration));
            break;
        }
        case CrawlerState::Walking: nextBoredom = Time().Now() + Random().Range(boredTimeMin, boredTimeMax); break;
        case CrawlerState::Idle:
            breakResetTime = Time().Now() + Random().Range(breakDurationMin, breakDurationMax);
            break;
        case CrawlerState::Attacking:
            // The target may be gone by now. The state is already Attacking here, so the change to
            // Walking is not taken for a repeat.
            if (!fossilTarget) return ChangeState(CrawlerState::Walking);
            Bite();
            break;
        case CrawlerState::Ball:
            Sound().PlayOneShot(sfxScared, Position());
            AddRigidbody();
            break;
        case CrawlerState::Exiting:
            burrowParticles->Play();
            Sound().PlayOneShot(sfxBurrow, Position());
            myAnimator.SetBool("turn", false);
            myAnimator.SetTrigger("burrow");
            Run(DestroyCrawler());
            break;
        case CrawlerState::Falling:
            AddRigidbody();
            Run(DestroyCrawler());
            break;
        default: break;
    }
}

void Crawler::ShowWalking(bool walking) const {
    sfxSoundEmitter->SetParameter("CrawlerSteps", walking ? 1 : 0);
    myAnimator.SetBool("walking", walking);
}

void Crawler::OnFrame() {
    if (!InEnabledState()) return;
    const float now = Time().Now();
    // Old age is tested before a fall, so a crawler to which both apply burrows.
    if (now > lifeTime) return ChangeState(CrawlerState::Exiting);
    if (HasFallen()) return ChangeState(CrawlerState::Falling);
    ReactToLight();

    switch (crawlerState) {
        case CrawlerState::Walking:
            // Boredom waits for as long as there is a fossil target.
            if (now > nextBoredom && !fossilTarget) return ChangeState(CrawlerState::Idle);
            MoveForward();
            break;
        case CrawlerState::Idle:
            SlowDown();
            if (now > breakResetTime) ChangeState(CrawlerState::Walking);
            break;
        case CrawlerState::Attacking: KeepAttacking(); break;
        case CrawlerState::Ball:
            if (now > ballResetTime) ChangeState(CrawlerState::Walking);
            break;
        default: break;
    }
}

bool Crawler::HasFallen() const {
    return Position().y < kFallenHeight;
}

Sequence Crawler::EnterScene(float delay) {
    co_await Seconds(delay);
    // The scans start only now, so they find nothing during the entrance.
    Run(ScanForFossils());
    Run(ScanForLight());
    ChangeState(CrawlerState::Walking);
}

Sequence Crawler::DestroyCrawler() {
    // Removed before the delay, so the crawler waits out `destroyDelay` without a collider.
    myCollider->Remove();
    co_await Seconds(destroyDelay);
    // With a spawner present, the removal is left to it; otherwise the crawler destroys its own
    // object.
    if (const auto spawner = CrawlerSpawner::Instance()) {
        spawner->DestroyCrawlerBehaviour(this);
    } else {
        Object().Destroy();
    }
}

void Crawler::HandleSweep(Ref<PlayerBehaviour> player, Vec3 position) {
    if (!InEnabledState()) return;
    // Squared against plain, which gives the brush twice the reach of the small body.
    const Vec3 way = WithY(position - Position(), 0);
    // Height is left out of the distance. With a radius of 0.25 the test passes up to 0.5 away,
    // since 0.5 squared is 0.25.
    if (dot(way, way) < myCollider->Radius()) {
        ChangeState(CrawlerState::Ball);
        // Comes after the change to Ball, which adds the body that the impact pushes.
        Run(SweepImpact(player->Object().Forward()));
    }
    ballResetTime = Time().Now() + ballDuration;
}

Sequence Crawler::SweepImpact(Vec3 direction) {
    co_await NextStep();
    // The state may have changed during the wait and taken the body away.
    if (!myRigidbody) co_return;
    Vec3 spin;
    for (int axis = 0; axis < 3; ++axis) spin[axis] = Random().Range(-hitForce, hitForce);
    myRigidbody->AddTorque(spin, ForceMode::Impulse);
    // With a `hitForce` of 10 the push along the sweep is 3.3, while `upForce` is added unscaled.
    // The spin above is drawn separately for each axis, from -10 to 10.
    myRigidbody->AddForce(direction * hitForce * kPushShare + upForce, ForceMode::Impulse);
}

void Crawler::ShineLight(float shineFrequency) {
    // Its removal is one of the sequences.
    if (IsLeaving()) return;
    // Each call moves the end of the ball on. At time 10 with a frequency of 0.2 it lasts until
    // 10.7, well past the next call at 10.2, so steady light keeps the crawler curled up.
    ballResetTime = Time().Now() + shineFrequency + kLampAfterglow;
    if (crawlerState == CrawlerState::Ball) return;
    // This also ends a pending EnterScene, whose later change to Walking would cut the ball short.
    StopSequences();
    ChangeState(CrawlerState::Ball);
}

bool Crawler::OnDamage(float amount, Ref<SceneObject> /*damager*/) {
    // Zero or negative damage returns true with no effect. Beyond that the amount doesn't matter:
    // one hit is enough to send the crawler off.
    return amount <= 0 || OnCrush();
}

bool Crawler::OnCrush() {
    if (crawlerState == CrawlerState::Exiting) return false;
    // Set before the change of state, because DestroyCrawler reads the delay when it begins to
    // wait.
    destroyDelay = kHurtDestroyDelay;
    ChangeState(CrawlerState::Exiting);
    return true;
}

void Crawler::AddRigidbody() {
    myAnimator.SetBool("ball", true);
    // A fall out of a ball arrives here with a body already in place, and keeps it.
    if (myRigidbody) return;
    myRigidbody = Object().Add<Rigidbody>([this](Rigidbody& body) {
        body.mass = mass;
        body.drag = drag;
        body.angularDrag = angularDrag;
    });
}

void Crawler::RemoveRigidbody() {
    myAnimator.SetBool("ball", false);
    if (!myRigidbody) return;
    // The member is emptied before the removal, so a later AddRigidbody sees none and makes a new
    // one.
    std::exchange(myRigidbody, {})->Remove();
    // Tumbling leaves the crawler at any height and tilt, so it is put back on the ground,
    // upright, facing a random whole degree. The early return above spares crawlers that had no
    // body from this turn.
    Object().SetPose(WithY(Position(), 0), AngleAxis(static_cast<float>(Random().Between(0, 359)), kUp));
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Crawler>;
