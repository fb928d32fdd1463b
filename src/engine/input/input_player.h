#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/input/button_state.h"
#include "engine/input/controller.h"
#include "engine/input/input_map.h"

namespace Engine {

/// An action that is in use in this frame.
struct InputEvent {
    int playerId = 0;
    std::string_view action;
    float axis = 0;
    ButtonState button;  ///< Never down for an axis.
};

/// One seat at the game, whether or not anybody has taken it. An unknown action is at rest.
class InputPlayer : public Referent {
public:
    /// Once a frame for each button that is held or was just released, and each axis that is off centre.
    Event<const InputEvent&> onInput;

    InputPlayer(int playerId, Asset<InputMap> map);

    int PlayerId() const { return playerId; }

    bool Down(std::string_view action) const { return Find(action).button.Down(); }
    bool Held(std::string_view action) const { return Find(action).button.Held(); }
    bool Up(std::string_view action) const { return Find(action).button.Up(); }
    /// In real time.
    bool HeldFor(std::string_view action, float seconds) const;
    bool AnyDown() const;
    bool AnyHeld() const;
    /// From -1 to 1, unsmoothed; right and up are positive.
    float Axis(std::string_view action) const { return Find(action).axis; }

    /// The connected gamepad, if any.
    const Controller* Gamepad() const { return hasGamepad ? &*lastGamepad : nullptr; }
    /// The device that was last used; null before any was.
    const Controller* LastActiveController() const;

    /// From 0 to 1. Lasts until it is set again.
    void SetRumble(float level) { rumble = Clamp01(level); }
    float Rumble() const { return rumble; }

    /// Works an action without a device, as a test or a film's script does.
    void Simulate(std::string_view action, float value);

private:
    friend class InputService;

    struct Action {
        const ActionBinding* binding = nullptr;
        float simulated = 0;
        float live = 0;
        float unseen = 0;  ///< The last value off centre since the last sample.
        float axis = 0;
        float heldSeconds = 0;
        ButtonState button;
    };

    const Action& Find(std::string_view action) const;
    void SetControl(ControllerType device, std::string_view control, float value);
    float PadValue(std::string_view control) const;
    void ReadControls();
    void Sample(float realSeconds);
    void RaiseEvents() const;

    int playerId;
    Asset<InputMap> map;
    std::vector<Action> actions;
    ControlValues keys;
    ControlValues pad;
    std::optional<Controller> lastGamepad;
    bool hasGamepad = false;
    std::optional<ControllerType> lastActive;
    float rumble = 0;
};

}  // namespace Engine
