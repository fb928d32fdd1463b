/*
 * Answers blows on diggable objects other than tiles. A blow lowers the health, picks the clip and
 * sound, and may leave remains; DigProxy passes its calls on to a target.
 */
#include "game/items/dig_interact.h"

#include "engine/audio/sound.h"
#include "game/items/remains.h"

namespace Tarnwick {

void DigInteract::Describe(Description<DigInteract>& self) {
    self.Field("digResult", &DigInteract::digResult);
    self.Field("vibrationStrength", &DigInteract::vibrationStrength);
    self.Field("animator", &DigInteract::animator);
    self.Field("digTriggerName", &DigInteract::digTriggerName);
    self.Field("breakTriggerName", &DigInteract::breakTriggerName);
    self.Field("breakPrefab", &DigInteract::breakPrefab);
    self.Field("breakFxInheritScale", &DigInteract::breakFxInheritScale);
    self.Field("breakDelay", &DigInteract::breakDelay);
    self.Field("isEnabled", &DigInteract::isEnabled);
    self.Field("health", &DigInteract::health);
    self.Field("audioHit", &DigInteract::audioHit);
    self.Field("audioBreak", &DigInteract::audioBreak);
}

DigResult DigInteract::OnDig(float digPower) {
    if (!isEnabled) return DigResult::CannotDig;
    // A power of 0 asks for the result without striking: no health lost, no clip, no sound.
    if (digPower == 0) return digResult;

    // Only health above 0 can run out, and only once: 3 with blows of 2 goes to 1, then breaks at
    // -1. Later blows on an object that stays count as plain hits.
    const bool wasWhole = health > 0;
    if (wasWhole) health -= digPower;
    const bool breaks = wasWhole && health <= 0;
    animator.SetTrigger(breaks ? breakTriggerName : digTriggerName);
    Sound().PlayOneShot(breaks ? audioBreak : audioHit, Position());
    if (breaks && breakPrefab) {
        // Refuses further blows while breakDelay runs.
        isEnabled = false;
        LeaveRemains(Object(), breakPrefab, breakFxInheritScale, breakDelay);
    }
    return digResult;
}

void DigProxy::Describe(Description<DigProxy>& self) {
    self.Field("target", &DigProxy::target);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::DigInteract>;
template class Registered<Tarnwick::DigProxy>;
