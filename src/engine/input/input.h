#pragma once

#include <deque>

#include "engine/input/input_player.h"
#include "engine/scene/world.h"

namespace Engine {

/// The input players, the raw keys and the pointer. It reads no device: `InputDevices` or a test tells it what
/// happened, and that shows from the next input phase on.
///
/// A gamepad takes a seat when it connects and the keyboard when it is first used, each the lowest that is free. So
/// whoever is alone is player 0. The keyboard shares a seat only when there are four gamepads.
class InputService : public Service {
public:
    static constexpr int kPlayerCount = 4;

    Event<const ControllerNotice&> onControllerConnected;
    Event<const ControllerNotice&> onControllerDisconnected;

    InputService();

    /// None for an id that no player has.
    Ref<InputPlayer> Player(int playerId);
    std::deque<InputPlayer>& Players() { return players; }

    /// By its place on a US keyboard: "F1", "Left Ctrl", "Right Shift".
    ButtonState Key(std::string_view key) const;
    /// What is printed on the first key of the action; empty if it has none.
    std::string KeyLabel(std::string_view action) const;

    /// The seat that the keyboard has taken; none before it was first used.
    std::optional<int> KeyboardPlayerId() const { return keyboardPlayerId; }
    /// The kind of device that anybody used last; none before one was.
    std::optional<ControllerType> LastActiveControllerType() const { return lastActive; }

    /// In window pixels from the bottom left.
    Vec2 PointerPosition() const { return pointerPosition; }
    const ButtonState& PointerButton() const { return pointerButton; }

    void SetKey(std::string_view key, bool pressed);
    void SetKeyLabel(const std::string& key, std::string label) { keyLabels[key] = std::move(label); }
    void SetPointerPosition(Vec2 position) { pointerPosition = position; }
    void SetPointerButton(bool pressed) { pointerButton.Set(pressed); }
    /// Gives the id of the gamepad's player, or none if all have one.
    std::optional<int> ConnectGamepad(const Controller& gamepad);
    void DisconnectGamepad(int playerId);
    void SetGamepadControl(int playerId, std::string_view control, float value);

    void OnPhase(Phase phase) override;

private:
    struct Change {
        bool connected;
        ControllerNotice notice;
    };

    InputPlayer* SeatFor(const Controller& gamepad);
    InputPlayer& KeyboardPlayer();

    Asset<InputMap> map;
    std::deque<InputPlayer> players;
    std::optional<int> keyboardPlayerId;
    std::optional<ControllerType> lastActive;
    std::map<std::string, ButtonState, std::less<>> keys;
    std::map<std::string, std::string> keyLabels;
    Vec2 pointerPosition;
    ButtonState pointerButton;
    std::vector<Change> changes;
};

inline InputService& Input() {
    return World::Current().Get<InputService>();
}

}  // namespace Engine
