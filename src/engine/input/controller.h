#pragma once

#include <map>
#include <string>

namespace Engine {

enum class ControllerType { Keyboard, Joystick };

/// The keyboard or a gamepad.
struct Controller {
    ControllerType type = ControllerType::Joystick;
    std::string name;
    std::string hardwareId;  ///< Tells the gamepad's family; empty if that is unknown.
    std::string identity;    ///< What a gamepad is recognised by when it comes back.
};

/// A gamepad came or went.
struct ControllerNotice {
    int controllerId = 0;  ///< The id of the input player that it is given to.
    Controller controller;
};

/// Where each control of a device stands, by its name. One that is missing is at rest.
using ControlValues = std::map<std::string, float, std::less<>>;

}  // namespace Engine
