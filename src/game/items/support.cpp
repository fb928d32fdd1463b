/*
 * Handles a support's saved state, wear and collapse, and its preview before it is deployed.
 * Restore and ConfigureAfterLoad each wait and then call ConfigureSelf, which deploys the support
 * again if its flag says so. Wear leads to OnBreak when the durability runs out, and the `broken`
 * flag lets that happen once.
 */
#include "game/items/support.h"

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "engine/render/decal_projector.h"
#include "game/core/loader.h"
#include "game/grid/cave_in_manager.h"
#include "game/ui/prompt_factory.h"

namespace Tarnwick {
namespace {

/// By then a level's load is over, and the manager has forgotten the supports that it knew before.
constexpr int kFramesOfLoad = 4;
constexpr float kMarkFadeTime = 0.3f;
constexpr float kWreckLifetime = 4;

}  // namespace

void Support::Describe(Description<Support>& self) {
    self.Base<SaveWithLevel>();
    self.Field("myAnimator", &Support::myAnimator);
    self.Field("deployedColliderGroup", &Support::deployedColliderGroup);
    self.Field("floorDeployed", &Support::floorDeployed);
    self.Field("deployedColliders", &Support::deployedColliders);
    self.Field("dontOverlap", &Support::dontOverlap);
    self.Field("protectionRangeX", &Support::protectionRangeX);
    self.Field("protectionRangeY", &Support::protectionRangeY);
    self.Field("deploySnapTime", &Support::deploySnapTime);
    self.Field("durability", &Support::durability);
    self.Field("vibrationStrength", &Support::vibrationStrength);
    self.Field("promptFactory", &Support::promptFactory);
    self.Field("placementPreviewAnimator", &Support::placementPreviewAnimator);
    self.Field("keepSnapped", &Support::keepSnapped);
    self.Field("platformLerp", &Support::platformLerp);
    self.Field("disableOnCarry", &Support::disableOnCarry);
    self.Field("disableObjectsOnCarry", &Support::disableObjectsOnCarry);
    self.Field("pickupable", &Support::pickupable);
    self.Field("pickupRange", &Support::pickupRange);
    self.Field("playerMovementPenalty", &Support::playerMovementPenalty);
    self.Field("audioPickup", &Support::audioPickup);
    self.Field("audioDrop", &Support::audioDrop);
    self.Field("audioDestroy", &Support::audioDestroy);
    self.Field("audioDeploy", &Support::audioDeploy);
    self.Field("audioDamage", &Support::audioDamage);
    self.Field("deployed", &Support::deployed);
    self.Field("blockedCaveIn", &Support::blockedCaveIn);
    self.Operation("PlayDamageSound", &Support::PlayDamageSound);
    self.Operation("OnBreak", &Support::OnBreak);
}

void Support::OnCreate() {
    myCollider = Get<BoxCollider>();
    if (const auto body = Get<Rigidbody>()) cachedRigidbody = CachedRigidbody(body);
    previewTargetPosition = SnappedPosition();
}

void Support::OnFrame() {
    if (!deployed) UpdatePreview();
    if (!deployed && !isHeld) ListenForLanding();
    // The animator is told only while its object is active. ConfigureSelf activates it outside the
    // Lab.
    if (placementPreviewAnimator && placementPreviewAnimator->Object().IsActive()) {
        placementPreviewAnimator.SetBool("visible", isHeld && !deployed);
    }
}

void Support::OnDestroy() {
    // A support destroyed while it is held must leave the hands first.
    if (isHeld) LeaveHands();
}

// Packs two flags into one word that Restore must be able to read back: both set give
// "deployedBlocked", and neither gives "false".
std::string Support::GetExtraData() {
    if (deployed) return blockedCaveIn ? "deployedBlocked" : "deployed";
    return blockedCaveIn ? "blocked" : "false";
}

// Takes the text by value, since the sequence resumes after the caller's string may be gone. Text
// that it does not know leaves both flags false.
Sequence Support::Restore(std::string extra) {
    co_await FrameEnd();
    deployed = extra == "deployed" || extra == "deployedBlocked";
    blockedCaveIn = extra == "blocked" || extra == "deployedBlocked";
    ConfigureSelf();
}

Sequence Support::ConfigureAfterLoad() {
    for (int frame = 0; frame < kFramesOfLoad; ++frame) co_await FrameEnd();
    ConfigureSelf();
}

void Support::ConfigureSelf() {
    // The support may have broken while a sequence was waiting to get here.
    if (broken) return;
    myAnimator->Object().SetActive(true);
    if (deployed) Deploy(true);
    floorDeployed->SetActive(deployed);
    const Ref<Loader> loader = Loader::Instance();
    if (loader && loader->currentWorldType != World::Lab) placementPreviewAnimator->Object().SetActive(true);
}

DigResult Support::OnDig(float digPower) {
    if (!IsStanding()) return DigResult::CannotDig;
    // A dig without power still succeeds, but it costs no durability and triggers no animation.
    if (digPower > 0) Wear(digPower);
    return DigResult::DigSuccess;
}

bool Support::OnDamage(float amount, Ref<SceneObject> /*damager*/) {
    if (deployed) {
        Wear(amount);
    } else {
        // Before it is deployed, a support breaks at any damage, whatever its durability.
        OnBreak();
    }
    return true;
}

void Support::Wear(float amount) {
    if (broken) return;
    myAnimator.SetTrigger("takeDamage");
    // From 1, a hit of 0.6 leaves 0.4 and the support stands; a second one gives -0.2 and breaks
    // it.
    durability -= amount;
    if (durability <= 0) OnBreak();
}

void Support::OnBreak() {
    if (std::exchange(broken, true)) return;
    if (!deployed) {
        // Dropped before it is destroyed. This path has no collapse, and the object goes without
        // the wreck's delay.
        ForceDrop();
        return Object().Destroy();
    }
    if (const auto manager = CaveInManager::Instance()) {
        // The support leaves the manager before its zones are made to cave in, so it is no longer
        // registered when they fall.
        manager->DeregisterSupport(this);
        if (blockedCaveIn) {
            for (const Ref<CaveInZone>& zone : manager->FindCaveInZone(this)) zone->ForceCaveIn();
        }
    }
    Run(Collapse());
    // The colliders go at once, while the object stays on for Collapse to play out.
    deployedColliderGroup->SetActive(false);
    Object().Destroy(kWreckLifetime);
}

Sequence Support::Collapse() {
    Sound().PlayOneShot(audioDestroy, Position());
    const Ref<DecalProjector> mark = floorDeployed->GetInChildren<DecalProjector>();
    // The mark fades first, at half opacity after 0.15, and only then is the animator told of the
    // break. That leaves about 3.7 of the wreck's 4 for its animation.
    co_await Tween(kMarkFadeTime, [mark](float done) { mark->tint = kWhite.WithAlpha(1 - done); });
    myAnimator.SetBool("broken", true);
}

// Wear does not call this; it only sets off the animation. The sound is offered by name as an
// operation.
void Support::PlayDamageSound() {
    Sound().PlayOneShot(audioDamage, Position());
}

void Support::SetBuyable(bool canBeBought) {
    // Once bought, the support can no longer be locked or unlocked from here.
    if (purchased) return;
    SetRigidbodyActive(canBeBought);
    pickupable = canBeBought;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Support>;
template class Registered<Tarnwick::SupportHelper>;
