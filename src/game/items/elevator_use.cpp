#include "game/items/elevator_use.h"

#include "game/items/elevator.h"
#include "game/items/elevator_platform.h"
#include "game/items/gate.h"
#include "game/players/player_behaviour.h"
#include "game/ui/show_prompt.h"
#include "game/ui/special_prompt.h"
#include "game/ui/special_prompt_factory.h"

namespace Tarnwick {
namespace {

/// How far a rider who has come in on the elevator walks before it offers them the ride back. The deck is three
/// across, so whoever steps off has gone further.
constexpr float kWalkedAbout = 0.6f;

}  // namespace

void ElevatorUse::Describe(Description<ElevatorUse>& self) {
    self.Field("elevator", &ElevatorUse::elevator);
    self.Field("useSpecialFactory", &ElevatorUse::useSpecialFactory);
}

Ref<SpecialPrompt> ElevatorUse::Bar() const {
    return useSpecialFactory ? useSpecialFactory->useSpecial : nullptr;
}

void ElevatorUse::OnFrame() {
    const auto walkedAbout = [](const Newcomer& newcomer) {
        return !newcomer.rider ||
               Distance(WithY(newcomer.rider->Position(), 0), WithY(newcomer.place, 0)) > kWalkedAbout;
    };
    if (std::erase_if(newcomers, walkedAbout) > 0) ShowLatestButton();
    if (!Bar()) return;
    Offered() ? Bar()->Show() : Bar()->Hide();
}

bool ElevatorUse::Offered() const {
    if (!elevator->elevatorPlatform->allAboard) return false;
    return std::ranges::any_of(touchingPlayers,
                               [this](const Ref<PlayerBehaviour>& player) { return !IsNewcomer(player); });
}

bool ElevatorUse::IsNewcomer(const Ref<PlayerBehaviour>& player) const {
    return std::ranges::any_of(newcomers, [&](const Newcomer& newcomer) { return newcomer.rider == player; });
}

void ElevatorUse::LetGo(const std::vector<Ref<PlayerBehaviour>>& riders) {
    newcomers.clear();
    for (const Ref<PlayerBehaviour>& rider : riders) {
        if (rider) newcomers.push_back({rider, rider->Position()});
    }
}

bool ElevatorUse::OnSpecialHold(Ref<PlayerBehaviour> who) {
    if (!elevator->IsEnabled() || !elevator->elevatorPlatform->allAboard) return false;
    holder = who;
    // One who holds it has found it, and sees the bar fill.
    if (std::erase_if(newcomers, [&](const Newcomer& newcomer) { return newcomer.rider == who; }) > 0) {
        ShowLatestButton();
    }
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

/// The button of the last to face it whom the bar is for.
void ElevatorUse::ShowLatestButton() const {
    if (touchingPlayers.empty() || !useSpecialFactory || !useSpecialFactory->showPrompt) return;
    const auto offered =
        std::ranges::find_if(touchingPlayers.rbegin(), touchingPlayers.rend(),
                             [this](const Ref<PlayerBehaviour>& player) { return !IsNewcomer(player); });
    useSpecialFactory->showPrompt->SetGraphics(offered != touchingPlayers.rend() ? *offered : touchingPlayers.back(),
                                               "");
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ElevatorUse>;
