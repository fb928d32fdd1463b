/*
 * Answers a use with a scene event and an animator trigger, or with a refusal trigger alone while
 * it is switched off. A use comes in through OnUse, called directly or by the listener that
 * filters the manager's use points by distance.
 */
#include "game/items/use_interact.h"

#include "engine/physics/collider.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void UseInteract::Describe(Description<UseInteract>& self) {
    self.Field("isEnabled", &UseInteract::isEnabled);
    self.Field("onUse", &UseInteract::onUse);
    self.Field("useRadius", &UseInteract::useRadius);
    self.Field("useOnce", &UseInteract::useOnce);
    self.Field("animator", &UseInteract::animator);
    self.Field("useTriggerName", &UseInteract::useTriggerName);
    self.Field("cantUseTriggerName", &UseInteract::cantUseTriggerName);
}

void UseInteract::OnStart() {
    if (Get<Collider>() || !PlayerManager::Instance()) return;
    Listen(PlayerManager::Instance()->OnPlayerUse, [this](Ref<PlayerBehaviour> who, Vec3 point) {
        if (Distance(point, Position()) < useRadius) OnUse(who);
    });
}

bool UseInteract::OnUse(Ref<PlayerBehaviour> /*who*/) {
    if (!isEnabled || !IsEnabled()) {
        animator.SetTrigger(cantUseTriggerName);
        return false;
    }
    onUse.Raise();
    animator.SetTrigger(useTriggerName);
    // This turns off the component and leaves isEnabled true; a later OnUse then fails on
    // IsEnabled() and plays the refusal.
    if (useOnce) SetEnabled(false);
    return true;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::UseInteract>;
