/*
 * Drives a crack's strength, shown as the alpha of the patch's tint, through its whole life.
 * OnEnable starts Spread; Settle, called from outside or by Spread itself, replaces it with Open,
 * which ends by destroying the object. With the default times Open takes 0.2 + 9 + 4 = 13.2
 * seconds.
 */
#include "game/grid/ground_crack.h"

#include "engine/render/mesh_renderer.h"

namespace Tarnwick {

void GroundCrack::Describe(Description<GroundCrack>& self) {
    self.Field("patch", &GroundCrack::patch);
    self.Field("warned", &GroundCrack::warned);
    self.Field("spreadTime", &GroundCrack::spreadTime);
    self.Field("opened", &GroundCrack::opened);
    self.Field("openTime", &GroundCrack::openTime);
    self.Field("holdTime", &GroundCrack::holdTime);
    self.Field("fadeTime", &GroundCrack::fadeTime);
    self.Field("settlesAlone", &GroundCrack::settlesAlone);
    self.Operation("Settle", &GroundCrack::Settle);
}

void GroundCrack::OnEnable() {
    // Being enabled again after settling must not wipe the strength or start another Spread.
    if (settled) return;
    SetStrength(0);
    Run(Spread());
}

Sequence GroundCrack::Spread() {
    co_await Tween(spreadTime, [this](float progress) { SetStrength(warned * progress); });
    if (settlesAlone) Settle();
}

void GroundCrack::Settle() {
    if (std::exchange(settled, true)) return;
    // Ends Spread, else it and Open would both set the strength. It has to come before Run, or it
    // would stop Open too.
    StopSequences();
    Object().SetParent({});
    // It lies on the floor, even if what laid it was up in the air.
    Object().SetPosition(WithY(Position(), 0));
    Run(Open());
}

Sequence GroundCrack::Open() {
    // Settled halfway through the spread, it opens from 0.4 * 0.5 = 0.2 and doesn't jump.
    const float from = strength;
    co_await Tween(openTime, [this, from](float progress) { SetStrength(Lerp(from, opened, progress)); });
    co_await Seconds(holdTime);
    co_await Tween(fadeTime, [this](float progress) { SetStrength(opened * (1 - progress)); });
    Object().Destroy();
}

void GroundCrack::SetStrength(float value) {
    strength = value;
    patch->tint = patch->tint.WithAlpha(value);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GroundCrack>;
