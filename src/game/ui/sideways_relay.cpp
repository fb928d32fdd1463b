/*
 * Turns a move to the left or right into a scene event; for other directions it raises nothing.
 */
#include "game/ui/sideways_relay.h"

namespace Tarnwick {

void SidewaysRelay::Describe(Description<SidewaysRelay>& self) {
    self.Field("onLeft", &SidewaysRelay::onLeft);
    self.Field("onRight", &SidewaysRelay::onRight);
}

void SidewaysRelay::OnMove(MoveDirection direction) {
    if (direction == MoveDirection::Left) onLeft.Raise();
    if (direction == MoveDirection::Right) onRight.Raise();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SidewaysRelay>;
