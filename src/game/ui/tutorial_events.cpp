/*
 * Raises one of two scene events when the component starts, chosen by whether the live save is a
 * new game; without a player manager it raises neither.
 */
#include "game/ui/tutorial_events.h"

#include "game/players/player_manager.h"

namespace Tarnwick {

void TutorialEvents::Describe(Description<TutorialEvents>& self) {
    self.Field("onNewGame", &TutorialEvents::onNewGame);
    self.Field("onNotNewGame", &TutorialEvents::onNotNewGame);
    self.Operation("DestroySelf", &TutorialEvents::DestroySelf);
}

void TutorialEvents::OnStart() {
    if (PlayerManager::Instance()) (LiveSave().IsNewGame() ? onNewGame : onNotNewGame).Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TutorialEvents>;
