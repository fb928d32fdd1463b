/*
 * Counts brush strokes against a store of dirt, shrinks an object as the dirt goes and swaps in
 * the clean remains at the end. Strokes arrive through OnUse, either directly or, for an object
 * without a collider, from the players' sweep event when the stroke lands within sweepRadius.
 * OnCreate has to note the full dirt and scale first, since Shrink works out each size from those
 * and not from the current size.
 */
#include "game/items/sweep_interact.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "game/items/remains.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void SweepInteract::Describe(Description<SweepInteract>& self) {
    self.Field("cleanDelay", &SweepInteract::cleanDelay);
    self.Field("dirtiness", &SweepInteract::dirtiness);
    self.Field("audioSweep", &SweepInteract::audioSweep);
    self.Field("isEnabled", &SweepInteract::isEnabled);
    self.Field("onSweep", &SweepInteract::onSweep);
    self.Field("onClean", &SweepInteract::onClean);
    self.Field("sweepRadius", &SweepInteract::sweepRadius);
    self.Field("animator", &SweepInteract::animator);
    self.Field("sweepTriggerName", &SweepInteract::sweepTriggerName);
    self.Field("cleanTriggerName", &SweepInteract::cleanTriggerName);
    self.Field("dustFX", &SweepInteract::dustFX);
    self.Field("cleanPrefab", &SweepInteract::cleanPrefab);
    self.Field("cleanFxInheritScale", &SweepInteract::cleanFxInheritScale);
    self.Field("shrinkThis", &SweepInteract::shrinkThis);
    self.Field("shrinkRate", &SweepInteract::shrinkRate);
    self.Field("endScalePercentage", &SweepInteract::endScalePercentage);
}

void SweepInteract::OnCreate() {
    maxDirtiness = dirtiness;
    if (shrinkThis) startScale = shrinkThis->LocalScale();
}

void SweepInteract::OnStart() {
    if (Get<Collider>() || !PlayerManager::Instance()) return;
    PlayerManager::Instance()->OnPlayerSweep.Subscribe(this, [this](Ref<PlayerBehaviour> who, Vec3 point) {
        if (Distance(point, Position()) < sweepRadius) OnUse(who);
    });
}

// With dirtiness 3, the first two strokes raise onSweep and the third raises onClean instead. A
// negative value is never counted down, so each stroke raises onSweep.
bool SweepInteract::OnUse(Ref<PlayerBehaviour> /*who*/) {
    if (!isEnabled || dirtiness == 0) return false;
    Sound().PlayOneShot(audioSweep, Position());
    if (dirtiness > 0) {
        // Stopping at 0 makes a fractional rest such as 0.5 end on exactly 0, which the
        // comparisons with 0 depend on.
        dirtiness = std::max(0.0f, dirtiness - 1);
        Shrink();
    }
    if (dirtiness == 0) {
        BecomeClean();
        return true;
    }
    onSweep.Raise();
    if (dustFX) dustFX->Play();
    animator.SetTrigger(sweepTriggerName);
    return true;
}

void SweepInteract::Shrink() {
    // Without a positive starting amount there is no fraction to work out, and 0 would be a
    // division by zero.
    if (!shrinkThis || maxDirtiness <= 0) return;
    const float size = shrinkRate.Evaluate(dirtiness / maxDirtiness);
    // If the curve gives 0.5 and the end scale is 0.01 in y, the height becomes halfway between
    // 0.01 and 1, or 0.505 of the original.
    shrinkThis->SetLocalScale(Lerp(startScale * endScalePercentage, startScale, size));
}

void SweepInteract::BecomeClean() {
    onClean.Raise();
    animator.SetTrigger(cleanTriggerName);
    // An object that stays keeps isEnabled, but its dirtiness of 0 makes OnUse refuse further
    // strokes.
    if (!cleanPrefab) return;
    isEnabled = false;
    LeaveRemains(Object(), cleanPrefab, cleanFxInheritScale, cleanDelay);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SweepInteract>;
