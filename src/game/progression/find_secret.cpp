/*
 * A trigger that writes its secret into the live save when a player enters and then destroys
 * itself; at the start of a level it also goes if the save already holds that name.
 */
#include "game/progression/find_secret.h"

#include "engine/physics/collider.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void FindSecret::Describe(Description<FindSecret>& self) {
    self.Field("secretName", &FindSecret::secretName);
}

void FindSecret::OnStart() {
    Get<Collider>()->SetTrigger(true);
    Object().SetLayer("Interact");
    if (PlayerManager::Instance() && LiveSave().HasSecret(secretName)) Object().Destroy();
}

void FindSecret::OnTriggerEnter(Collider& other) {
    // The root is asked, because the collider that enters may sit on a child of the player.
    if (!other.Object().Root()->Get<PlayerBehaviour>()) return;
    LiveSave().FoundSecret(secretName);
    Object().Destroy();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FindSecret>;
