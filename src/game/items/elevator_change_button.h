#pragma once

#include "game/core/interactions.h"

namespace Tarnwick {

/// A button that empties the elevator. Its other actions do nothing.
class ElevatorChangeButton : public Component, public ICanUse {
public:
    enum class buttonAction { setSmall, setMedium, setLarge, empty };

    buttonAction action = buttonAction::setSmall;

    static void Describe(Description<ElevatorChangeButton>& self);

    bool OnUse(Ref<PlayerBehaviour> who) override;
};

}  // namespace Tarnwick
