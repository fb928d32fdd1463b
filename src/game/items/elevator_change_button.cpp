/*
 * Turns a use of the button into a call of the elevator's `TipOutCargo`, for the `empty` action
 * alone; with another action the use is declined before the animator is touched.
 */
#include "game/items/elevator_change_button.h"

#include "game/items/elevator.h"

namespace Tarnwick {

void ElevatorChangeButton::Describe(Description<ElevatorChangeButton>& self) {
    self.Field("action", &ElevatorChangeButton::action);
    self.Field("animator", &ElevatorChangeButton::animator);
}

bool ElevatorChangeButton::OnUse(Ref<PlayerBehaviour> /*who*/) {
    if (action != buttonAction::empty) return false;
    animator.SetTrigger("use");
    // The use still counts when nothing is tipped out, as while the elevator is in motion.
    if (const auto elevator = FindFirst<Elevator>()) elevator->TipOutCargo();
    return true;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ElevatorChangeButton>;
