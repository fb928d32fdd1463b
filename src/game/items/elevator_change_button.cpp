#include "game/items/elevator_change_button.h"

#include "game/items/elevator.h"

namespace Tarnwick {

void ElevatorChangeButton::Describe(Description<ElevatorChangeButton>& self) {
    self.Field("action", &ElevatorChangeButton::action);
}

bool ElevatorChangeButton::OnUse(Ref<PlayerBehaviour> /*who*/) {
    if (action != buttonAction::empty) return false;
    if (const auto elevator = FindFirst<Elevator>()) elevator->TipOutCargo();
    return true;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ElevatorChangeButton>;
