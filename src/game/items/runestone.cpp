/*
 * Wears a stone down and breaks it once. Digging and damage lower the durability through Wear,
 * while crushing and OnBreak go straight to GetBroken, which shows the burst, picks one weighted
 * drop and destroys the object.
 */
#include "game/items/runestone.h"

namespace Tarnwick {
namespace {

constexpr float kBurstLifetime = 1;

}  // namespace

void RuneStoneDrop::Describe(Description<RuneStoneDrop>& self) {
    self.Field("dropItem", &RuneStoneDrop::dropItem);
    self.Field("dropChance", &RuneStoneDrop::dropChance);
}

void Runestone::Describe(Description<Runestone>& self) {
    self.Base<SaveWithLevel>();
    self.Field("vibrationStrength", &Runestone::vibrationStrength);
    self.Field("durability", &Runestone::durability);
    self.Field("runestoneBreakFX", &Runestone::runestoneBreakFX);
    self.Field("drops", &Runestone::drops);
}

DigResult Runestone::OnDig(float digPower) {
    if (isBroken) return DigResult::CannotDig;
    Wear(digPower);
    return DigResult::DigSuccess;
}

bool Runestone::OnDamage(float amount, Ref<SceneObject> /*damager*/) {
    Wear(amount);
    return !isBroken;
}

bool Runestone::OnCrush() {
    GetBroken();
    return false;
}

void Runestone::Wear(float amount) {
    durability -= amount;
    if (durability <= 0) GetBroken();
}

void Runestone::GetBroken() {
    // Several hits may arrive before the object is gone. The flag lets only the first one through,
    // so there is one drop.
    if (std::exchange(isBroken, true)) return;
    if (runestoneBreakFX) Instantiate(runestoneBreakFX, {Position(), Quat()})->Destroy(kBurstLifetime);
    ChooseDrop();
    Object().Destroy();
}

void Runestone::ChooseDrop() {
    int total = 0;
    for (const RuneStoneDrop& drop : drops) total += drop.dropChance;
    if (total <= 0) return;

    // With weights 70 and 30 the draw is 0 to 99. A draw of 75 becomes 5 and passes the first
    // entry, then becomes -25 and takes the second. An entry without an item is a chance of
    // nothing.
    int draw = Random().Between(0, total - 1);
    for (const RuneStoneDrop& drop : drops) {
        draw -= drop.dropChance;
        if (draw >= 0) continue;
        if (drop.dropItem) Instantiate(drop.dropItem, {Position(), Quat()});
        return;
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Runestone>;
