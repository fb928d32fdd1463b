/*
 * Turns the raw control values of one seat into named actions. Each report stores a value and
 * recomputes the live value of the actions; sampling then fixes what the queries and events show
 * until the next sample. Input that comes and goes between two samples is remembered, so it still
 * shows for one frame.
 */
#include "engine/input/input_player.h"

#include "engine/base/log.h"

namespace Engine {
namespace {

float ValueOf(const ControlValues& values, std::string_view control) {
    const auto found = values.find(control);
    return found == values.end() ? 0 : found->second;
}

}  // namespace

InputPlayer::InputPlayer(int playerId, Asset<InputMap> map) : playerId(playerId), map(map) {
    // Each action points into the map's own list, so that list must not grow or be replaced while
    // the player lives.
    for (const ActionBinding& binding : map->actions) actions.push_back({&binding});
}

bool InputPlayer::HeldFor(std::string_view action, float seconds) const {
    // `heldSeconds` runs on after a release, so it means something only while the action is held.
    return Held(action) && Find(action).heldSeconds >= seconds;
}

bool InputPlayer::AnyDown() const {
    return std::ranges::any_of(actions, &ButtonState::Down, &Action::button);
}

bool InputPlayer::AnyHeld() const {
    return std::ranges::any_of(actions, &ButtonState::Held, &Action::button);
}

const Controller* InputPlayer::LastActiveController() const {
    static const Controller keyboard{ControllerType::Keyboard, "Keyboard"};
    if (!lastActive) return nullptr;
    return lastActive == ControllerType::Keyboard ? &keyboard : Gamepad();
}

void InputPlayer::Simulate(std::string_view action, float value) {
    if (!Find(action).binding) Log::Error("There is no input action '{}'.", action);
    // The value stays, added to what the devices give, until it is set again; 0 ends it.
    for (Action& each : actions) {
        if (each.binding->name == action) each.simulated = value;
    }
    ReadControls();
}

const InputPlayer::Action& InputPlayer::Find(std::string_view action) const {
    // Shared by all unknown names. Its null binding is how `Simulate` tells that an action doesn't
    // exist.
    static const Action atRest;
    const auto found = std::ranges::find_if(actions, [&](const Action& each) { return each.binding->name == action; });
    return found == actions.end() ? atRest : *found;
}

void InputPlayer::SetControl(ControllerType device, std::string_view control, float value) {
    (device == ControllerType::Keyboard ? keys : pad)[std::string(control)] = value;
    if (std::abs(value) > map->deadZone) lastActive = device;
    ReadControls();
}

// The dead zone is round: both axes of the left stick are scaled by their common tilt, which keeps
// the direction. With a dead zone of 0.2, x = 0.36 and y = 0.48 tilt by 0.6, which scales to 0.5,
// so x reads 0.3 and y 0.4.
float InputPlayer::PadValue(std::string_view control) const {
    const float value = ValueOf(pad, control);
    if (control != "leftx" && control != "lefty") return value;
    const float tilt = std::hypot(ValueOf(pad, "leftx"), ValueOf(pad, "lefty"));
    // Also keeps a centred stick from dividing by zero below.
    if (tilt <= map->deadZone) return 0;
    return value / tilt * Clamp01((tilt - map->deadZone) / (1 - map->deadZone));
}

void InputPlayer::ReadControls() {
    // Adds the controls up and clamps the sum, so each side counts for 1 at most: two positive
    // keys against one negative key cancel out.
    const auto strongest = [&](const std::vector<std::string>& keyNames, const std::vector<std::string>& padNames) {
        float sum = 0;
        for (const std::string& key : keyNames) sum += ValueOf(keys, key);
        for (const std::string& control : padNames) sum += PadValue(control);
        return std::clamp(sum, -1.0f, 1.0f);
    };
    for (Action& action : actions) {
        const ActionBinding& binding = *action.binding;
        const float value = strongest(binding.keys, binding.pad) - strongest(binding.negativeKeys, binding.negativePad);
        const float live = std::clamp(value + action.simulated, -1.0f, 1.0f);
        // Only a change counts, so rereading a control that is still held doesn't mark it as new.
        if (live != 0 && live != action.live) action.unseen = live;
        action.live = live;
        if (!binding.IsAxis()) action.button.Set(live > 0);
    }
}

void InputPlayer::Sample(float realSeconds) {
    for (Action& action : actions) {
        // At rest both at the last sample and now, so a value in `unseen` came and went in
        // between. A tap to 1 shows as 1 in this frame and as 0 in the next.
        const bool wasTapped = action.live == 0 && action.axis == 0;
        action.axis = wasTapped ? action.unseen : action.live;
        action.unseen = 0;
        action.button.Sample();
        // Needs the button sampled first: the frame of the press counts as 0 seconds.
        action.heldSeconds = action.button.Down() ? 0 : action.heldSeconds + realSeconds;
    }
}

void InputPlayer::RaiseEvents() const {
    for (const Action& action : actions) {
        if (action.axis == 0 && !action.button.Held() && !action.button.Up()) continue;
        onInput.Raise({playerId, action.binding->name, action.axis, action.button});
    }
}

}  // namespace Engine
