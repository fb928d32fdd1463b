#pragma once

namespace Tarnwick {

/// The controls that a prompt can show.
enum class PlayerButtonName {
    Joystick,
    Action,
    Grab,
    Dodge,
    Special,
    ModifierL,
    ModifierR,
    ItemL,
    ItemR,
    Quit,
    Start,
    NoButton
};

}  // namespace Tarnwick
