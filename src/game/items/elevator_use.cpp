#include "game/items/elevator_use.h"

#include "game/items/elevator.h"
#include "game/items/elevator_platform.h"
#include "game/items/gate.h"
#include "game/players/player_behaviour.h"
#include "game/ui/show_prompt.h"
#include "game/ui/special_prompt.h"
#include "game/ui/special_prompt_factory.h"

namespace Tarnwick {

void ElevatorUse::Describe(Description<ElevatorUse>& self) {
    self.Field("elevator", &ElevatorUse::elevator);
    self.Field("useSpecialFactory", &ElevatorUse::useSpecialFactory);
}

Ref<SpecialPrompt> ElevatorUse::Bar() const {
    return useSpecialFactory ? useSpecialFactory->useSpecial : nullptr;
}

void ElevatorUse::OnFrame() {
    if (!Bar()) return;
    !touchingPlayers.empty() && elevator->elevatorPlatform->allAboard ? Bar()->Show() : Bar()->Hide();
}

bool ElevatorUse::OnSpecialHold(Ref<PlayerBehaviour> who) {
    if (!elevator->IsEnabled() || !elevator->elevatorPlatform->allAboard) return false;
    holder = who;
    elevator->CallCloseDoor();
    if (Bar()) Bar()->SetBarValue(elevator->elevatorGate->gateTargetValue);
    return true;
}

bool ElevatorUse::OnSpecialUp(Ref<PlayerBehaviour> /*who*/) {
    if (!elevator->IsEnabled()) return false;
    if (Bar()) Bar()->Stop();
    elevator->OnPlayerStopUsingDoor();
    return true;
}

void ElevatorUse::OnTouchStart(Ref<PlayerBehaviour> player) {
    touchingPlayers.push_back(player);
    ShowLatestButton();
}

void ElevatorUse::OnTouchEnd(Ref<PlayerBehaviour> player) {
    EraseFirst(touchingPlayers, player);
    ShowLatestButton();
    // One who turns away lets go of the button elsewhere, which would leave the door half shut.
    if (player == holder) {
        holder = {};
        if (elevator) elevator->doorOpen = true;
    }
}

void ElevatorUse::ShowLatestButton() const {
    if (touchingPlayers.empty() || !useSpecialFactory || !useSpecialFactory->showPrompt) return;
    useSpecialFactory->showPrompt->SetGraphics(touchingPlayers.back(), "");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ElevatorUse>;
