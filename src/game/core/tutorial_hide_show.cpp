/*
 * Waits for two frame ends after the start, then sets its object active if the save's new-game
 * state equals `isTutorialItem`. Without a PlayerManager the object stays as it is.
 */
#include "game/core/tutorial_hide_show.h"

#include "game/players/player_manager.h"

namespace Tarnwick {

void TutorialHideShow::Describe(Description<TutorialHideShow>& self) {
    self.Field("isTutorialItem", &TutorialHideShow::isTutorialItem);
    self.Operation("SetObjects", &TutorialHideShow::SetObjects);
}

void TutorialHideShow::SetObjects() {
    if (PlayerManager::Instance()) Object().SetActive(LiveSave().IsNewGame() == isTutorialItem);
}

Sequence TutorialHideShow::Decide() {
    co_await FrameEnd();
    co_await FrameEnd();
    SetObjects();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TutorialHideShow>;
