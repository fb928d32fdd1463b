/*
 * Checks how keys and gamepads become the actions of four players. The first tests feed the input
 * service directly; the last goes through SDL with virtual gamepads, whose state reaches the
 * players when the devices are polled and a frame is run. Presses, releases and axes are read per
 * frame, so each test sets its input first and then runs a frame.
 */
#include <SDL2/SDL.h>

#include "engine/input/input_devices.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using InputTest = WorldTest;

TEST_F(InputTest, ATapShorterThanAFrameGoesDownAndThenUp) {
    InputPlayer& player = *Input().Player(0);
    // Both keys go down and up again before any frame runs, so the press would be lost if only the
    // latest state counted.
    for (const bool pressed : {true, false}) {
        Input().SetKey("Space", pressed);
        Input().SetKey("A", pressed);
    }
    RunFrames();
    EXPECT_TRUE(player.Down("Action") && player.AnyHeld());
    EXPECT_EQ(player.Axis("Move Horizontal"), -1);
    EXPECT_EQ(player.LastActiveController()->name, "Keyboard");
    RunFrames();
    EXPECT_TRUE(player.Up("Action") && !player.AnyHeld());
    EXPECT_EQ(player.Axis("Move Horizontal"), 0);
}

TEST_F(InputTest, HoldsAreTimedAndReportedWhileTheGameIsPaused) {
    int presses = 0;
    Input().Player(2)->onInput.Subscribe(this, [&](const InputEvent& event) { presses += event.button.Down(); });
    Time().SetScale(0);
    Tap("Grab", 1);
    Press("Grab", 2);
    RunSeconds(1);
    EXPECT_TRUE(Input().Player(2)->HeldFor("Grab", 0.9f));
    EXPECT_FALSE(Input().Player(2)->HeldFor("Grab", 1.1f));
    // Player 1's tap doesn't reach player 2's subscriber, and holding on brings no second press.
    EXPECT_EQ(presses, 1);
}

TEST_F(InputTest, TheKeyboardSharesASeatOnlyWithAFourthGamepad) {
    EXPECT_EQ(Input().ConnectGamepad({}), 0);
    Input().SetKey("K", true);
    RunFrames();
    // With seat 0 taken by the gamepad, the keyboard plays as player 1.
    EXPECT_TRUE(Input().Player(1)->Held("Grab"));
    // Seat 1 comes last because the keyboard is there; a fifth gamepad gets no seat at all.
    for (const int seat : {2, 3, 1}) EXPECT_EQ(Input().ConnectGamepad({}), seat);
    EXPECT_FALSE(Input().ConnectGamepad({}));
}

TEST_F(InputTest, FourGamepadsPlayRumbleAndGetTheirPlayersBack) {
    // SDL then ignores real gamepads on the machine. The virtual ones below carry these same two
    // numbers.
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x054c/0x05c4");
    // Declared before the devices, so that it outlives them: the rumble callbacks write into it
    // through pointers.
    std::array<Uint16, 4> motors{};
    InputDevices devices;
    std::array<SDL_JoystickID, 4> pads{};
    const auto frame = [&] {
        devices.Poll(720);
        RunFrames();
    };
    const auto plug = [&](int pad) {
        const std::string name = fmt::format("Pad {}", pad);
        SDL_VirtualJoystickDesc description{SDL_VIRTUAL_JOYSTICK_DESC_VERSION, SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15};
        description.vendor_id = 0x054c;
        description.product_id = 0x05c4;
        description.name = name.c_str();
        description.userdata = &motors[pad];
        // The comma stores the level and then returns 0, which tells SDL that it worked.
        description.Rumble = [](void* motor, Uint16 level, Uint16) { return *static_cast<Uint16*>(motor) = level, 0; };
        // Attaching gives a device index, which shifts as others go; the instance ID stays the
        // same while the pad is attached.
        pads[pad] = SDL_JoystickGetDeviceInstanceID(SDL_JoystickAttachVirtualEx(&description));
        frame();
    };
    const auto unplug = [&](int pad) {
        for (int index = SDL_NumJoysticks() - 1; index >= 0; --index) {
            if (SDL_JoystickGetDeviceInstanceID(index) == pads[pad]) SDL_JoystickDetachVirtual(index);
        }
        frame();
    };
    std::vector<int> connected;
    Input().onControllerConnected.Subscribe(
        this, [&](const ControllerNotice& notice) { connected.push_back(notice.controllerId); });

    for (int pad = 0; pad < 4; ++pad) {
        plug(pad);
        SDL_JoystickSetVirtualButton(SDL_JoystickFromInstanceID(pads[pad]), SDL_CONTROLLER_BUTTON_X, 1);
        frame();
        // The buttons of earlier pads are still held, but Down holds only in the frame of the
        // press.
        for (InputPlayer& player : Input().Players()) EXPECT_EQ(player.Down("Grab"), player.PlayerId() == pad);
    }
    EXPECT_EQ(Input().Player(0)->Gamepad()->hardwareId, "cd9718bf-a87a-44bc-8716-60a0def28a9f");

    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(pads[0]), SDL_CONTROLLER_AXIS_LEFTX, 4000);
    SDL_JoystickSetVirtualAxis(SDL_JoystickFromInstanceID(pads[1]), SDL_CONTROLLER_AXIS_LEFTY, -32767);
    Input().Player(2)->SetRumble(1);
    frame();
    // 4000 of 32767 is about 0.12, too little to count as a push.
    EXPECT_EQ(Input().Player(0)->Axis("Move Horizontal"), 0);
    EXPECT_NEAR(Input().Player(1)->Axis("Move Vertical"), 1, 0.01f);
    EXPECT_THAT(motors, testing::ElementsAre(0, 0, 65535, 0));

    unplug(1);
    // A button held while its pad is pulled out counts as released.
    EXPECT_TRUE(Input().Player(1)->Up("Grab"));
    unplug(3);
    plug(3);
    plug(1);
    // Pad 3 returns while seats 1 and 3 are both free, and gets 3 back rather than the first free
    // one.
    EXPECT_THAT(connected, testing::ElementsAre(0, 1, 2, 3, 3, 1));
}

}  // namespace
}  // namespace Engine
