/*
 * Turns a player's touch into a rescue kept in the live save: it stores status 1, hides the object
 * and raises onStartEvent. A level that starts with a nonzero status hides the object at once,
 * without the event.
 */
#include "game/progression/hidden_person.h"

#include "engine/physics/collider.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void HiddenPerson::Describe(Description<HiddenPerson>& self) {
    self.Field("onStartEvent", &HiddenPerson::onStartEvent);
    self.Field("myCharacter", &HiddenPerson::myCharacter);
}

void HiddenPerson::OnStart() {
    if (PlayerManager::Instance() && LiveSave().GetHiddenPeopleStatus(myCharacter) != 0) Object().SetActive(false);
}

void HiddenPerson::OnTriggerEnter(Collider& other) {
    // Two players may step in at once.
    if (other.Object().Root()->tag != "Player" || !Object().IsActive()) return;
    LiveSave().SetHiddenPeopleStatus(myCharacter, 1);
    // Comes before the event, so that the check above already turns away a second player while
    // listeners run.
    Object().SetActive(false);
    onStartEvent.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::HiddenPerson>;
