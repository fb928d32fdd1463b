#pragma once

#include "engine/animation/animator.h"
#include "game/core/interactions.h"

namespace Tarnwick {

/// A button that empties the elevator: what lies aboard is set down before its gate. Its other actions do nothing.
class ElevatorChangeButton : public Component, public ICanUse {
public:
    enum class buttonAction { setSmall, setMedium, setLarge, empty };

    buttonAction action = buttonAction::setSmall;
    AnimatorRef animator;  ///< Its "use" trigger is pulled with the button.

    static void Describe(Description<ElevatorChangeButton>& self);

    bool OnUse(Ref<PlayerBehaviour> who) override;
};

}  // namespace Tarnwick
