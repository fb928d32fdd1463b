// How a crawler finds its way, keeps out of the sun and gets at fossils.

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/creatures/crawler.h"
#include "game/creatures/crawler_spawner.h"
#include "game/fossils/fossil_piece.h"
#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {
namespace {

// These two in radii of the body.
constexpr float kFeelerSize = 0.9f;
constexpr float kEyeOffset = 1.1f;
// WithY puts the eye at this world height, whatever the height of the crawler itself.
constexpr float kEyeHeight = 0.1f;
constexpr float kPitProbeRadius = 0.3f;
constexpr float kPitProbeDepth = 2;
constexpr float kShadeRecoveryRate = 3;
constexpr float kBiteRangeFactor = 1.2f;

// Without a spawner in the level, every place counts as shade.
bool IsSunlit(Vec3 position) {
    const Ref<CrawlerSpawner> spawner = CrawlerSpawner::Instance();
    return spawner && spawner->InLight(position);
}

}  // namespace

// A blocked crawler turns on the spot and a free one steps forward, so the two never mix in one
// frame. With a sinTimeSpeed of 0.5 the wave keeps its sign for 2π seconds, about 6.3, which at 30
// degrees a second allows some 188 degrees of turning before it reverses.
void Crawler::MoveForward() {
    SceneObject& self = Object();
    const float delta = Time().Delta();
    const bool blocked = SomethingInFrontOfMe() || PitInFrontOfMe();
    myAnimator.SetBool("turn", blocked);
    if (blocked) {
        const float rate = std::sin(Time().Now() * sinTimeSpeed) < 0 ? -sinTimeStrength : sinTimeStrength;
        self.SetRotation(self.Rotation() * AngleAxis(rate * delta, kUp));
        return SlowDown();
    }

    self.SetPosition(Position() + self.Forward() * currentMoveSpeed * delta);
    currentMoveSpeed = Lerp(currentMoveSpeed, moveSpeedMax, delta * acceleration);
    if (!fossilTarget) return;
    // The range is compared with a squared distance: a value of 4 would start the attack 2 units
    // away.
    if (SquaredDistanceToTarget() < attackRange) return ChangeState(CrawlerState::Attacking);
    self.SetRotation(Lerp(self.Rotation(), LookRotation(WithY(WayToTarget(), 0)), delta * turnTargetSpeed));
}

void Crawler::SlowDown() {
    currentMoveSpeed = Lerp(currentMoveSpeed, moveSpeedMin, Time().Delta() * decceleration);
}

// The probe runs ahead by speed plus scanAheadRange, both scaled by the frame's time: at speed 3,
// range 2 and a 0.02 s frame it moves just 0.1 units, so the feeler mostly covers the body itself.
bool Crawler::SomethingInFrontOfMe() const {
    const Vec3 forward = Object().Forward();
    const float radius = myCollider->Radius();
    const Vec3 probe = myCollider->WorldCenter() + forward * (currentMoveSpeed + scanAheadRange) * Time().Delta();
    for (const Ref<Collider>& found : Physics().OverlapSphere(probe, radius * kFeelerSize, blockingLayers)) {
        // Prey must not count as an obstacle, or the crawler would turn away before it got within
        // attackRange. Roots are compared because the collider may sit on a child.
        const bool isPrey = fossilTarget && found->Object().Root() == &fossilTarget->Object();
        if (&found->Object() != &Object() && !isPrey) return true;
    }
    // Sunlight blocks like a wall, tested one radius beyond the probe so that it turns before its
    // body is lit.
    return IsSunlit(probe + forward * radius);
}

// The sphere lies two units below the body's centre, with its near edge level with the body's
// front. A hit on tileLayer down there means a pit.
bool Crawler::PitInFrontOfMe() const {
    const Vec3 ahead = myCollider->WorldCenter() + Object().Forward() * (myCollider->Radius() + kPitProbeRadius);
    return !Physics().OverlapSphere(ahead - kUp * kPitProbeDepth, kPitProbeRadius, tileLayer).empty();
}

// The value is seconds between looks, not looks per second. Between them ReactToLight works with
// the last answer.
Sequence Crawler::ScanForLight() {
    while (true) {
        inDirectionLight = IsSunlit(Position());
        co_await Seconds(lightScanFrequency);
    }
}

void Crawler::ReactToLight() {
    if (inDirectionLight) {
        timeInLight += Time().Delta();
    } else {
        // Shade works sun off three times as fast as it builds up: 1.5 s of light is gone after
        // 0.5 s.
        timeInLight = Clamp(timeInLight - kShadeRecoveryRate * Time().Delta(), 0.0f, maxTimeInLight);
    }
    if (timeInLight > maxTimeInLight) ChangeState(CrawlerState::Exiting);
}

Sequence Crawler::ScanForFossils() {
    while (true) {
        // While it attacks, AttackEvent and RepeatBite choose the target instead.
        if (crawlerState == CrawlerState::Walking) fossilTarget = FossilInSight();
        co_await Seconds(scanFrequency);
    }
}

// The order of rayDirections sets the priority: the first ray that meets a piece with durability
// left wins, even if a later one would find a nearer piece.
Ref<FossilPiece> Crawler::FossilInSight() const {
    const Vec3 eye = WithY(Position() + Object().Forward() * kEyeOffset * myCollider->Radius(), kEyeHeight);
    for (const Ref<SceneObject>& ray : rayDirections) {
        const auto hit = Physics().Raycast(eye, ray->Forward(), sightDistance, {scanLayers, Triggers::Ignore});
        if (!hit) continue;
        const Ref<FossilPiece> piece = hit->collider->Object().Root()->Get<FossilPiece>();
        if (piece && piece->myProperties.currentDurability > 0) return piece;
    }
    return {};
}

Vec3 Crawler::WayToTarget() const {
    return fossilTarget->myCollider->ClosestPointOnBounds(Position()) - Position();
}

float Crawler::SquaredDistanceToTarget() const {
    const Vec3 way = WayToTarget();
    return dot(way, way);
}

void Crawler::KeepAttacking() {
    if (!fossilTarget) return ChangeState(CrawlerState::Idle);
    // It stays level: tilted, it would walk on into the air or the floor.
    Object().LookAt(WithY(fossilTarget->Position(), Position().y));
    if (SquaredDistanceToTarget() > attackRange) ChangeState(CrawlerState::Idle);
}

void Crawler::Bite() const {
    Sound().PlayOneShot(sfxAttack, Position());
    myAnimator.SetTrigger("attack");
}

// Bites form a chain: Bite starts the clip, the clip calls this, and this schedules RepeatBite,
// which bites again. It looks afresh because the target may have gone or broken since the clip
// began; finding none, it schedules nothing.
void Crawler::AttackEvent() {
    if (IsLeaving()) return;
    fossilTarget = FossilInSight();
    if (!fossilTarget) return;

    // The factor applies to the squared range, so with 1 the jaws reach about 1.095 units, a
    // little further than the distance that starts an attack. The range is tested first, so that a
    // piece out of reach takes no damage.
    const bool bitten =
        SquaredDistanceToTarget() <= kBiteRangeFactor * attackRange && fossilTarget->OnDamage(1, &Object());
    if (bitten && fossilTarget->myProperties.currentDurability <= 0) {
        SkeletonUtility::FireFossilBroken(fossilTarget, "crawler");
    }
    // At most one bite may be pending, or two chains would run side by side.
    nextBite.Stop();
    nextBite = Run(RepeatBite());
}

Sequence Crawler::RepeatBite() {
    co_await Seconds(attackCooldown);
    fossilTarget = FossilInSight();
    if (fossilTarget) {
        Bite();
    } else {
        ChangeState(CrawlerState::Walking);
    }
}

}  // namespace Tarnwick
