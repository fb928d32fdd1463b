/*
 * Gathers what the devices report between frames and shows it to the game once a frame. Reports
 * change the raw keys, the pointer button and the controls of the four players at once, but their
 * sampled states move on only in the input phase. That phase samples everything first and raises
 * events afterwards, so a handler sees one consistent frame. Seats are shared out here too,
 * between gamepads and the keyboard.
 */
#include "engine/input/input.h"

#include "engine/base/lists.h"
#include "engine/base/log.h"
#include "engine/scene/clock.h"
#include "engine/scene/resources.h"

namespace Engine {

InputService::InputService() : map(Resources().Find<InputMap>("InputMap")) {
    if (!map) {
        Log::Error("The input map is missing, so no key or button does anything.");
        map = Asset<InputMap>::Make();
    }
    for (int playerId = 0; playerId < kPlayerCount; ++playerId) players.emplace_back(playerId, map);
}

Ref<InputPlayer> InputService::Player(int playerId) {
    return HasIndex(players, playerId) ? &players[playerId] : nullptr;
}

ButtonState InputService::Key(std::string_view key) const {
    const auto found = keys.find(key);
    return found == keys.end() ? ButtonState() : found->second;
}

// Falls back from the label of the current layout to the key's own name, so an action is labelled
// even where no layout label was set.
std::string InputService::KeyLabel(std::string_view action) const {
    const auto binding = std::ranges::find(map->actions, action, &ActionBinding::name);
    if (binding == map->actions.end() || binding->keys.empty()) return {};
    const std::string& key = binding->keys.front();
    if (key == "Return") return "Enter";
    return keyLabels.contains(key) ? keyLabels.at(key) : key;
}

void InputService::SetKey(std::string_view key, bool pressed) {
    keys[std::string(key)].Set(pressed);
    if (pressed) lastActive = ControllerType::Keyboard;
    const bool isBound = std::ranges::any_of(map->actions, [&](const ActionBinding& binding) {
        return Contains(binding.keys, key) || Contains(binding.negativeKeys, key);
    });
    // The release of the key that launched the game takes no seat.
    if (isBound && (pressed || keyboardPlayerId)) KeyboardPlayer().SetControl(ControllerType::Keyboard, key, pressed);
}

InputPlayer& InputService::KeyboardPlayer() {
    if (!keyboardPlayerId) {
        // `lastGamepad` outlives a disconnect, so the seat of a gamepad that may come back is
        // passed over. If each seat has had a gamepad, the keyboard shares seat 0. Once chosen,
        // the seat stays the same.
        const auto unused = std::ranges::find_if(players, [](const InputPlayer& each) { return !each.lastGamepad; });
        keyboardPlayerId = unused == players.end() ? 0 : unused->playerId;
    }
    return players[*keyboardPlayerId];
}

InputPlayer* InputService::SeatFor(const Controller& gamepad) {
    // Listed from the best claim to the worst, since the smallest value wins; among equals
    // `min_element` takes the lowest id. With the keyboard on 0, a seat left by another gamepad on
    // 1 and 2 unused, a new gamepad gets 1.
    enum class Claim { Own, Abandoned, Unused, Keyboard, Taken };
    const auto claimOn = [&](const InputPlayer& player) {
        if (player.hasGamepad) return Claim::Taken;
        if (player.lastGamepad && player.lastGamepad->identity == gamepad.identity) return Claim::Own;
        if (player.playerId == keyboardPlayerId) return Claim::Keyboard;
        return player.lastGamepad ? Claim::Abandoned : Claim::Unused;
    };
    InputPlayer& best = *std::ranges::min_element(players, {}, claimOn);
    return best.hasGamepad ? nullptr : &best;
}

std::optional<int> InputService::ConnectGamepad(const Controller& gamepad) {
    InputPlayer* const player = SeatFor(gamepad);
    if (!player) return std::nullopt;
    player->lastGamepad = gamepad;
    player->hasGamepad = true;
    changes.push_back({true, {player->playerId, gamepad}});
    return player->playerId;
}

void InputService::DisconnectGamepad(int playerId) {
    const Ref<InputPlayer> player = Player(playerId);
    if (!player || !player->hasGamepad) return;
    player->hasGamepad = false;
    // Clearing the controls and reading them again releases whatever was held when the gamepad
    // went. `lastGamepad` stays, so that the same gamepad can claim the seat later.
    player->pad.clear();
    player->ReadControls();
    changes.push_back({false, {playerId, *player->lastGamepad}});
}

void InputService::SetGamepadControl(int playerId, std::string_view control, float value) {
    const Ref<InputPlayer> player = Player(playerId);
    if (!player || !player->hasGamepad) return;
    player->SetControl(ControllerType::Joystick, control, value);
    // A stick that trembles within the dead zone doesn't count as use of the gamepad.
    if (std::abs(value) > map->deadZone) lastActive = ControllerType::Joystick;
}

void InputService::OnPhase(Phase phase) {
    if (phase != Phase::Input) return;
    for (auto& [name, key] : keys) key.Sample();
    pointerButton.Sample();
    for (InputPlayer& player : players) player.Sample(Time().RealDelta());

    // The list is emptied before the handlers run, so a change that one of them causes waits for
    // the next input phase instead of disturbing this loop.
    for (const Change& change : std::exchange(changes, {})) {
        (change.connected ? onControllerConnected : onControllerDisconnected).Raise(change.notice);
    }
    for (const InputPlayer& player : players) player.RaiseEvents();
}

}  // namespace Engine
