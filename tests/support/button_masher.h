#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/random_source.h"
#include "engine/input/controller.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Four pairs of hands on the keyboard and three gamepads, pressing whatever they like: a button tapped or held for
/// a while, the stick tilted anywhere, the mouse moved and clicked, a pad pulled out and plugged back in, and now and
/// then a hand that rests until its digger goes home. The hands feed the current world's input service as the devices
/// would, so the seats are the game's to give. The same seed presses the same way.
class ButtonMasher {
public:
    explicit ButtonMasher(uint64_t seed);

    /// Plugs in the pads that are in, as a new launch finds them. Call after each new world.
    void PlugIn();
    /// Moves the hands for one frame of that length; call before the frame.
    void Fidget(float seconds);
    /// Pulls out a pad that is in, for a few seconds; false if none is.
    bool PullOutAPad();
    /// Lets go of everything and plugs every pad back in, so that the test can steer.
    void LetGo();

    /// Whether the seat has its device: the keyboard's, or one with a pad plugged in.
    bool HasDevice(int seat) const;
    /// Such as "412 presses, 9 pads pulled out, 3 long rests".
    std::string Tally() const;

private:
    enum class Mood { Mashing, Resting, Unplugged };

    struct Held {
        std::string control;
        float until;
    };

    struct Hand {
        Controller device;  ///< A keyboard hand has the type, and no identity.
        bool plugged = true;
        std::optional<int> seat;  ///< A pad's, while it has one.
        Mood mood = Mood::Mashing;
        float moodUntil = 0;
        std::vector<Held> held;
        float stickUntil = 0;

        bool IsKeyboard() const { return device.type == ControllerType::Keyboard; }
    };

    void ChangeMood(Hand& hand);
    void Mash(Hand& hand);
    void TiltStick(Hand& hand);
    void MovePointer();
    void Set(Hand& hand, const std::string& control, float value);
    void ReleaseAll(Hand& hand);
    void Unplug(Hand& hand);
    void Plug(Hand& hand);

    Engine::RandomSource random;
    std::vector<Hand> hands;
    float now = 0;
    bool pointerDown = false;
    float pointerUntil = 0;
    int presses = 0;
    int unplugs = 0;
    int longRests = 0;
};

}  // namespace Tarnwick
