/*
 * Carries SDL's keyboard, mouse and gamepad events into the input service, and the players' rumble
 * back to the motors. Each poll drains the waiting events, renews the key labels if the layout
 * changed, then sets the rumble. An open gamepad is known by its SDL instance id, which leads to
 * the player whose seat it has. One that finds no seat stays open and waits until another is
 * unplugged.
 */
#include "engine/input/input_devices.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/input/input.h"

namespace Engine {
namespace {

/// Renewed at every poll, so that the motors stop by themselves if the game hangs.
constexpr Uint32 kRumbleMilliseconds = 1000;

const char* HardwareIdOf(SDL_GameControllerType type) {
    switch (type) {
        case SDL_CONTROLLER_TYPE_XBOX360: return "d74a350e-fe8b-4e9e-bbcd-efff16d34115";
        case SDL_CONTROLLER_TYPE_XBOXONE: return "19002688-7406-4f4a-8340-8d25335406c8";
        case SDL_CONTROLLER_TYPE_PS3: return "71dfe6c8-9e81-428f-a58e-c7e664b7fbed";
        case SDL_CONTROLLER_TYPE_PS4:
        case SDL_CONTROLLER_TYPE_PS5: return "cd9718bf-a87a-44bc-8716-60a0def28a9f";
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT: return "3eb01142-da0e-4a86-8ae8-a15c2b1f2a04";
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT: return "605dc720-1b38-473d-a459-67d5857aa6ea";
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return "521b808c-0248-4526-bc10-f1d16ee76bf1";
        case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO: return "7bf3154b-9db8-4d52-950f-cd0eed8a5819";
        default: return "";
    }
}

// SDL gives null for a name or serial that it doesn't know, which a string can't be made from.
// Without a serial the identity rests on the joystick's name, as in "Pad/".
Controller ControllerOf(SDL_GameController* device) {
    const auto orEmpty = [](const char* text) { return text ? text : ""; };
    const std::string name = orEmpty(SDL_GameControllerName(device));
    return {ControllerType::Joystick, name, HardwareIdOf(SDL_GameControllerGetType(device)),
            fmt::format("{}/{}", orEmpty(SDL_JoystickName(SDL_GameControllerGetJoystick(device))),
                        orEmpty(SDL_GameControllerGetSerial(device)))};
}

// Asks the layout what the key at each letter's place types: on a French keyboard the place "Q"
// gets the label "A".
void ReadKeyLabels() {
    // The row of digits is left alone: every layout prints digits on it, even one that types something else.
    for (int code = SDL_SCANCODE_A; code <= SDL_SCANCODE_Z; ++code) {
        const auto place = static_cast<SDL_Scancode>(code);
        const std::string label = SDL_GetKeyName(SDL_GetKeyFromScancode(place));
        // A longer label is a named key or a letter of several UTF-8 bytes; such a key gets no
        // label here.
        if (label.size() == 1) Input().SetKeyLabel(SDL_GetScancodeName(place), label);
    }
}

}  // namespace

struct InputDevices::Gamepad {
    std::unique_ptr<SDL_GameController, void (*)(SDL_GameController*)> device;
    SDL_JoystickID instance;
    std::optional<int> playerId;  ///< None while it waits for a seat.
};

InputDevices::InputDevices() {
    // Both hints are set before the subsystem starts. The second makes SDL name buttons by their
    // place, so "a" is the south button even on a gamepad that prints another letter there.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    hasDriver = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!hasDriver) Log::Warning("Gamepads can't be used: {}", SDL_GetError());
}

InputDevices::~InputDevices() {
    // The devices must be closed while the subsystem still runs, so this can't be left to the
    // member's own destructor.
    gamepads.clear();
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void InputDevices::Poll(int windowHeight) {
    // Pumping fills SDL's queue; the loop then takes only the types from key events up to just
    // before touch. Window and quit events have lower numbers and stay queued for other readers.
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_FINGERDOWN - 1) > 0) Handle(event, windowHeight);
    // Runs at the first poll and after a layout change. As it follows the loop, several changes in
    // one poll cost one reading.
    if (!std::exchange(hasKeyLabels, true)) ReadKeyLabels();

    for (const auto& gamepad : gamepads) {
        if (!gamepad->playerId) continue;
        // Scales 0 to 1 to the motors' 16 bits: 0.5 gives 32767. Both motors get the same level.
        const auto level = static_cast<Uint16>(Input().Player(*gamepad->playerId)->Rumble() * SDL_MAX_UINT16);
        SDL_GameControllerRumble(gamepad->device.get(), level, level, kRumbleMilliseconds);
    }
}

void InputDevices::Handle(const SDL_Event& event, int windowHeight) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // The scancode stands for the key's place, whatever the layout prints on it.
            if (!event.key.repeat) Input().SetKey(SDL_GetScancodeName(event.key.keysym.scancode), event.key.state);
            break;
        case SDL_KEYMAPCHANGED: hasKeyLabels = false; break;
        case SDL_MOUSEMOTION:
            // SDL counts y from the top. In a window 720 high, y = 0 becomes 719 and y = 719
            // becomes 0.
            Input().SetPointerPosition(Vec2(event.motion.x, windowHeight - 1 - event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input().SetPointerButton(event.button.state);
            break;
        // Here `which` is a device index, which may shift as devices come and go; in the other
        // controller events it is the instance id.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            SetControl(event.cbutton.which, SDL_GameControllerGetStringForButton(button), event.cbutton.state);
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            // The lowest raw value, -32768, comes out slightly below -1; the player clamps the
            // sums it makes. SDL's y grows downwards, so the left stick's is negated to make up
            // positive.
            const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            SetControl(event.caxis.which, SDL_GameControllerGetStringForAxis(axis),
                       axis == SDL_CONTROLLER_AXIS_LEFTY ? -value : value);
            break;
        }
        default: break;
    }
}

void InputDevices::Open(int deviceIndex) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // An added event for a gamepad that is already open must not take a second seat.
    if (std::ranges::any_of(gamepads, [&](const auto& each) { return each->instance == instance; })) return;
    Gamepad gamepad{{SDL_GameControllerOpen(deviceIndex), SDL_GameControllerClose}, instance};
    // A failed open leaves before a seat is asked for, so none is lost to a device that can't be
    // used.
    if (!gamepad.device) return;
    gamepad.playerId = Input().ConnectGamepad(ControllerOf(gamepad.device.get()));
    gamepads.push_back(std::make_unique<Gamepad>(std::move(gamepad)));
}

void InputDevices::Close(int instance) {
    const auto gone = std::ranges::find(gamepads, instance, &Gamepad::instance);
    if (gone == gamepads.end()) return;
    // The seat is freed first, so that the loop below can hand it on. Gamepads are listed in the
    // order they were opened, so the one that has waited longest is asked first.
    if ((*gone)->playerId) Input().DisconnectGamepad(*(*gone)->playerId);
    gamepads.erase(gone);
    for (const auto& waiting : gamepads) {
        if (!waiting->playerId) waiting->playerId = Input().ConnectGamepad(ControllerOf(waiting->device.get()));
    }
}

void InputDevices::SetControl(int instance, const char* control, float value) {
    const auto gamepad = std::ranges::find(gamepads, instance, &Gamepad::instance);
    // SDL gives a null name for a button or axis it doesn't know. Input from a gamepad that waits
    // for a seat is dropped.
    if (!control || gamepad == gamepads.end() || !(*gamepad)->playerId) return;
    Input().SetGamepadControl(*(*gamepad)->playerId, control, value);
}

}  // namespace Engine
