#pragma once

#include <memory>
#include <vector>

union SDL_Event;

namespace Engine {

/// The machine's keyboard, mouse and gamepads, feeding the current world's input service. One serves one world.
class InputDevices {
public:
    InputDevices();
    ~InputDevices();

    /// Before each frame: passes on what the devices did, and the players' rumble to their gamepads. The height, in
    /// pixels, is needed to count the pointer from the bottom.
    void Poll(int windowHeight);

private:
    struct Gamepad;

    void Handle(const SDL_Event& event, int windowHeight);
    void Open(int deviceIndex);
    void Close(int instance);
    void SetControl(int instance, const char* control, float value);

    bool hasDriver = false;
    bool hasKeyLabels = false;
    std::vector<std::unique_ptr<Gamepad>> gamepads;
};

}  // namespace Engine
