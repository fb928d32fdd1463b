/*
 * Poses the folding door from one number between 0 and 1, which sets the joints, the collider
 * sizes and the lattice together. Callers use `SetGate` directly, or set `gateTargetValue` and let
 * `OnFrame` apply it if `alwaysUpdate` is on.
 */
#include "game/items/gate.h"

#include "engine/physics/collider.h"

namespace Tarnwick {

void Gate::Describe(Description<Gate>& self) {
    self.Field("spacingClosed", &Gate::spacingClosed);
    self.Field("spacingOpen", &Gate::spacingOpen);
    self.Field("gateJoints", &Gate::gateJoints);
    self.Field("gateColliders", &Gate::gateColliders);
    self.Field("lattice", &Gate::lattice);
    self.Field("colliderSizeClosed", &Gate::colliderSizeClosed);
    self.Field("colliderSizeOpen", &Gate::colliderSizeOpen);
    self.Field("alwaysUpdate", &Gate::alwaysUpdate);
    self.Field("gateTargetValue", &Gate::gateTargetValue);
    self.Field("isEnabled", &Gate::isEnabled);
    self.Operation("SetGate", &Gate::SetGate);
}

void Gate::OnFrame() {
    // While the gate is locked the two values stay apart, so it catches up once it is enabled.
    if (alwaysUpdate && gateCurrentValue != gateTargetValue) SetGate(gateTargetValue);
}

void Gate::SetGate(float percentOpen) {
    if (!isEnabled) return;
    gateTargetValue = gateCurrentValue = Clamp01(percentOpen);
    const Vec3 spacing = Lerp(spacingClosed, spacingOpen, gateCurrentValue);
    for (const Ref<SceneObject>& joint : gateJoints) joint->SetLocalPosition(spacing);
    for (const Ref<BoxCollider>& collider : gateColliders)
        collider->SetSize(Lerp(colliderSizeClosed, colliderSizeOpen, gateCurrentValue));
    // With the default spacings, 0.5 puts the joints at x = -0.205 and scales the lattice to 0.205
    // / 0.36, about 0.57.
    if (lattice) lattice->SetLocalScale({InverseLerp(0, spacingOpen.x, spacing.x), 1, 1});
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Gate>;
