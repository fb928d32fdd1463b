/*
 * Gives trigger volumes their effects: scene events for a chosen tag, a forced release for
 * players, and a splash for loose things. Each type decides for itself which colliders count, by
 * tag, by component on the root or by layer.
 */
#include "game/items/trigger_volumes.h"

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"
#include "game/players/player_behaviour.h"

namespace Tarnwick {

void EventTriggerTrigger::Describe(Description<EventTriggerTrigger>& self) {
    self.Field("onTriggerEnter", &EventTriggerTrigger::onTriggerEnter);
    self.Field("onTriggerExit", &EventTriggerTrigger::onTriggerExit);
    self.Field("fireOnce", &EventTriggerTrigger::fireOnce);
    self.Field("collisionTag", &EventTriggerTrigger::collisionTag);
}

void EventTriggerTrigger::Fire(const SceneEvent& event, const Collider& other) {
    if (hasFired && fireOnce) return;
    // The feeler in front of a player would make every entry count twice.
    const bool rootMatches = !other.IsTrigger() && other.Object().Root()->tag == collisionTag;
    if (other.Object().tag != collisionTag && !rootMatches) return;
    // Set only after the tag has matched, so other things passing through don't use up fireOnce.
    hasFired = true;
    event.Raise();
}

void DropTrigger::OnTriggerEnter(Collider& other) {
    if (const auto player = other.Object().Root()->Get<PlayerBehaviour>()) player->OnInputRelease();
}

void LavaPit::Describe(Description<LavaPit>& self) {
    self.Field("audioLavaSplash", &LavaPit::audioLavaSplash);
}

void LavaPit::OnTriggerEnter(Collider& other) {
    // A support in a player's hands is on the HeldObject layer, so it makes no splash until it has
    // been dropped.
    if (other.Object().GetLayer() == Layer("Interact")) Sound().PlayOneShot(audioLavaSplash, other.Position());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::EventTriggerTrigger>;
template class Registered<Tarnwick::DropTrigger>;
template class Registered<Tarnwick::LavaPit>;
