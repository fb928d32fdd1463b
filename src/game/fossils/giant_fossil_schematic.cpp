/*
 * Decides when the whole skeleton is done and runs the ending show. Holders report through
 * FossilAligned; once all are aligned, the pieces are switched off, the save is marked, and a
 * sequence freezes the players, slows time, flies the camera out, celebrates piece by piece with
 * money and flies back. Guards held by that sequence undo the freeze, the time scale and the
 * camera when it ends. On a save where the level is already done, OnStart puts the schematic away
 * instead.
 */
#include "game/fossils/giant_fossil_schematic.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/post_profile.h"
#include "game/camera/camera_flight.h"
#include "game/camera/player_camera.h"
#include "game/core/global_save.h"
#include "game/fossils/giant_fossil.h"
#include "game/fossils/giant_fossil_holder.h"
#include "game/fossils/skeleton_utility.h"
#include "game/items/money_drop.h"
#include "game/players/player_freeze.h"

namespace Tarnwick {
namespace {

constexpr const char* kSoundComplete = "event:/SFX/GiantSchematic_Complete";
constexpr float kBrightestBloom = 1;

// Each holder and the whole skeleton rain this much, in piles of `kMoneyPerPile` over a circle.
constexpr int kPilesPerDrop = 20;
// Twenty piles of 50 make 1000 a place, so a skeleton of six holders pays 7000, counting the whole
// one at the end.
constexpr int kMoneyPerPile = 50;
constexpr float kRainRadius = 3;
constexpr float kPileScatter = 0.5f;
constexpr float kRainDelay = 0.1f;
constexpr float kRainBeforeMoney = 1;

/// The bloom of the picture that the players see, or none without a camera.
PostProfile* Bloom() {
    const Ref<PlayerCamera> camera = PlayerCamera::Instance();
    return camera && camera->thisCamera && camera->thisCamera->profile ? camera->thisCamera->profile.Get() : nullptr;
}

}  // namespace

void GiantFossilSchematic::Describe(Description<GiantFossilSchematic>& self) {
    self.Field("fossilHolders", &GiantFossilSchematic::fossilHolders);
    self.Field("OnSkeletonComplete", &GiantFossilSchematic::OnSkeletonComplete);
    self.Field("OnLastLevelWasComplete", &GiantFossilSchematic::OnLastLevelWasComplete);
    self.Field("OnElevatorDrop", &GiantFossilSchematic::OnElevatorDrop);
    self.Field("giantStaticFossil", &GiantFossilSchematic::giantStaticFossil);
    self.Field("fossilColliders", &GiantFossilSchematic::fossilColliders);
    self.Field("elevatorDropDuration", &GiantFossilSchematic::elevatorDropDuration);
    self.Field("durationWarmup", &GiantFossilSchematic::durationWarmup);
    self.Field("durationMoveWide", &GiantFossilSchematic::durationMoveWide);
    self.Field("durationHoldWide", &GiantFossilSchematic::durationHoldWide);
    self.Field("schematicCompleteStep", &GiantFossilSchematic::schematicCompleteStep);
    self.Field("durationMoveNormal", &GiantFossilSchematic::durationMoveNormal);
    self.Field("durationHoldNormal", &GiantFossilSchematic::durationHoldNormal);
    self.Field("slowTime", &GiantFossilSchematic::slowTime);
    self.Field("camAngle", &GiantFossilSchematic::camAngle);
    self.Field("moveWideCameraTransform", &GiantFossilSchematic::moveWideCameraTransform);
    self.Field("moveCurve", &GiantFossilSchematic::moveCurve);
    self.Field("preCompleteShake", &GiantFossilSchematic::preCompleteShake);
    self.Field("eachFossilShake", &GiantFossilSchematic::eachFossilShake);
    self.Field("moneyRainFX", &GiantFossilSchematic::moneyRainFX);
    self.Operation("CheatComplete", &GiantFossilSchematic::CheatComplete);
}

void GiantFossilSchematic::OnStart() {
    // A level that is only being looked at has no save.
    if (!PlayerManager::Instance() || !LiveSave().lastLevelComplete) return;
    for (const Ref<GiantFossilHolder>& holder : fossilHolders) {
        if (holder) holder->Object().SetActive(false);
    }
    if (giantStaticFossil) giantStaticFossil->Object().SetActive(false);
    Object().SetActive(false);
    OnLastLevelWasComplete.Raise();
}

void GiantFossilSchematic::FossilAligned() {
    if (complete) return;
    const auto lies = [](const Ref<GiantFossilHolder>& holder) { return holder && holder->inAlignment; };
    // An empty entry counts as not lying in place, so past this point every holder is there and
    // the loop below needs no test.
    if (!std::ranges::all_of(fossilHolders, lies)) return;

    complete = true;
    for (const Ref<GiantFossilHolder>& holder : fossilHolders) {
        if (holder->myGiantFossil) holder->myGiantFossil->SetComplete();
        holder->isRunning = false;
    }
    for (const Ref<Collider>& collider : fossilColliders) {
        if (collider) collider->SetEnabled(false);
    }
    SkelCompleteSequence();
}

void GiantFossilSchematic::SkelCompleteSequence() {
    // The save is marked before the show, so it doesn't depend on the show running to its end. The
    // elevator event is timed from here too, beside the show and not after it.
    if (PlayerManager::Instance()) LiveSave().SetLastLevelComplete();
    Run(After(elevatorDropDuration, [this] { OnElevatorDrop.Raise(); }));
    Run(ISkelCompleteSequence());
}

void GiantFossilSchematic::CheatComplete() {
    for (const Ref<GiantFossilHolder>& holder : fossilHolders) {
        if (!holder) continue;
        if (holder->myGiantFossil)
            holder->myGiantFossil->Object().SetPose(holder->Position(), holder->Object().Rotation());
        // Set by hand because no holder judges the pose here; with no entry missing, FossilAligned
        // then takes its usual path.
        holder->inAlignment = true;
    }
    FossilAligned();
}

Sequence GiantFossilSchematic::ISkelCompleteSequence() {
    const Ref<PlayerCamera> camera = PlayerCamera::Instance();
    // Read before the warm-up changes it, so the flight back can restore the old glow.
    const float previousBloom = Bloom() ? Bloom()->bloomIntensity : 0;
    if (camera) camera->ShakeCamera(Position(), preCompleteShake);
    const PlayerFreeze freeze(Object());
    Time().SetScale(slowTime);
    // A guard rather than a plain call at the end, so time also returns to normal if the sequence
    // is dropped halfway.
    const Finally normalSpeed([] { Time().SetScale(1); });

    // Each frame closes a share of what is left, so the glow comes on softly.
    auto warmUp = Tween(durationWarmup, [](float fraction) {
        // From a bloom of 0.2, a fraction of 0.5 gives 0.6; a fraction of 1 lands on
        // kBrightestBloom.
        if (PostProfile* bloom = Bloom()) bloom->bloomIntensity += (kBrightestBloom - bloom->bloomIntensity) * fraction;
    });
    co_await warmUp;

    TakeCamera();
    const Finally handBack([] { HandCameraBack(); });
    const Vec3 startPosition = camera ? camera->GetFollowPosition() : Position();
    const float startAngle = camera ? camera->GetRotationAngle() : camAngle;
    const Vec3 widePosition = moveWideCameraTransform ? moveWideCameraTransform->Position() : Position();
    auto moveWide =
        FlyCamera(widePosition, durationMoveWide, moveCurve, Framing{camAngle, camera ? camera->GetDistance() : 0});
    co_await moveWide;

    Sound().PlayOneShot(kSoundComplete, Position());
    auto celebrate = CelebratePieces();
    co_await celebrate;
    co_await Seconds(durationHoldWide);

    // The angle is read afresh, so the way back starts from where the camera really stands.
    const float fromAngle = camera ? camera->GetRotationAngle() : camAngle;
    auto moveBack = Tween(durationMoveNormal, [&](float fraction) {
        // The curve has to end at 1, or the camera and the bloom stop short of where they began.
        const float progress = moveCurve.Evaluate(fraction);
        if (camera) {
            camera->LerpPosition(widePosition, startPosition, progress);
            camera->SetRotationAngle(Lerp(fromAngle, startAngle, progress), true);
        }
        if (PostProfile* bloom = Bloom()) bloom->bloomIntensity += (previousBloom - bloom->bloomIntensity) * progress;
    });
    co_await moveBack;
    // The camera goes back to the players before the last hold, while they are still frozen and
    // time is still slowed. The guard calls this a second time when the sequence ends.
    HandCameraBack();

    co_await Seconds(durationHoldNormal);
}

Sequence GiantFossilSchematic::CelebratePieces() {
    const Ref<PlayerCamera> camera = PlayerCamera::Instance();
    // With a step of 1 second and three holders, their money is set off at 1, 2 and 3 seconds, the
    // whole skeleton is triggered at 4 and its own money follows at 5. The list must stay as it is
    // meanwhile, since the loop keeps its place in it across the waits.
    for (const Ref<GiantFossilHolder>& holder : fossilHolders) {
        if (!holder) continue;
        if (holder->myGiantFossil) holder->myGiantFossil->ShowComplete();
        if (camera) camera->ShakeCamera(holder->Position(), eachFossilShake);
        co_await Seconds(schematicCompleteStep);
        // Not waited for, so a drop can overlap with the pieces that follow.
        Run(DropMoneyEverywhere(holder->Position()));
    }
    co_await Seconds(schematicCompleteStep);
    giantStaticFossil.SetTrigger("complete");
    OnSkeletonComplete.Raise();
    co_await Seconds(schematicCompleteStep);
    Run(DropMoneyEverywhere(giantStaticFossil ? giantStaticFossil->Object().Position() : Position()));
}

// The position is taken by value because the sequence outlives the call that started it.
Sequence GiantFossilSchematic::DropMoneyEverywhere(Vec3 position) {
    co_await Seconds(kRainDelay);
    if (moneyRainFX) {
        moneyRainFX->Object().SetPosition(position);
        moneyRainFX->Play();
    }
    co_await Seconds(kRainBeforeMoney);
    const Ref<SkeletonUtility> utility = SkeletonUtility::Instance();
    const Ref<MoneyDrop> dropper = utility ? utility->moneyDrop : Ref<MoneyDrop>();
    if (!dropper) {
        Log::Warning(*this, "There is no money drop, so the giant skeleton pays nothing.");
        co_return;
    }
    for (int pile = 0; pile < kPilesPerDrop; ++pile) {
        const Vec2 offset = Random().InsideCircle() * kRainRadius;
        // The piles are dropped at height 0, whatever the height of the piece. A random offset of
        // (0.5, -0.2) becomes (1.5, -0.6) units around it.
        dropper->DropMoney(kMoneyPerPile, Vec3(position.x + offset.x, 0, position.z + offset.y), 0, kPileScatter);
    }
}

void GiantFossilSchematic::CheckContent(std::vector<std::string>& faults) const {
    if (Object().IsTemplate()) return;
    // An empty list passes the test in FossilAligned, which asks only that no entry fails.
    if (fossilHolders.empty()) faults.emplace_back("The giant schematic has no holders, so it is complete at once.");
    if (!giantStaticFossil) faults.emplace_back("The giant schematic has no whole skeleton to show.");
    if (!moveWideCameraTransform) faults.emplace_back("The giant schematic has nowhere to put the camera.");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GiantFossilSchematic>;
