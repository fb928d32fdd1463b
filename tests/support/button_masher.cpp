/*
 * Plays random input on a keyboard, three gamepads and the pointer, as restless hands would. Each
 * call of Fidget moves the clock on, lets go of what is due, gives a hand a new mood when the old
 * one has run out, and lets the mashing hands press and tilt. Every deadline is a time on that
 * clock, so nothing is released or changed between calls. All choices draw on the one seeded
 * source, so adding or reordering a draw changes everything that a seed plays afterwards.
 */
#include "support/button_masher.h"

#include <span>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/render/graphics.h"

namespace Tarnwick {
namespace {

constexpr int kPads = 3;
/// Presses a second, while a hand mashes.
constexpr float kPressRate = 3;
/// Longer than a digger waits without input before going home.
constexpr float kLongRest = 62;

/// A control, and how often a hand goes for it.
struct Reach {
    const char* control;
    int weight;
};

// The weights add up to 30, so "a" with its 6 is picked one time in five.
constexpr Reach kPadButtons[] = {
    {"a", 6},     {"x", 5},      {"b", 3},      {"y", 3},       {"leftshoulder", 2}, {"rightshoulder", 2},
    {"dpup", 1},  {"dpdown", 1}, {"dpleft", 1}, {"dpright", 1}, {"leftstick", 1},    {"rightstick", 1},
    {"guide", 1}, {"start", 1},  {"back", 1}};
constexpr Reach kKeys[] = {{"J", 4},         {"Space", 2},      {"K", 4},      {"L", 2},
                           {"I", 2},         {"Q", 1},          {"E", 1},      {"1", 1},
                           {"2", 1},         {"Return", 1},     {"Escape", 1}, {"Keypad Enter", 1},
                           {"Left Ctrl", 1}, {"Left Shift", 1}, {"F1", 1},     {"Tab", 1}};

// Walks down the list, taking each weight off the roll until nothing is left. On a pad a roll of 7
// leaves 1 after "a" and falls below zero at "x", so "x" is picked.
std::string PickFrom(RandomSource& random, std::span<const Reach> reaches) {
    int total = 0;
    for (const Reach& reach : reaches) total += reach.weight;
    int roll = random.Between(1, total);
    for (const Reach& reach : reaches) {
        if ((roll -= reach.weight) <= 0) return reach.control;
    }
    return reaches.back().control;
}

/// Of the keyboard's stick: the keys that a tilt holds, right, left, up and down.
const std::string kKeyWays[] = {"D", "A", "W", "S"};

}  // namespace

// The keyboard is one of the hands but takes no seat; each pad has a name and identity of its own.
ButtonMasher::ButtonMasher(uint64_t seed) : random(seed) {
    hands.push_back({.device = {.type = ControllerType::Keyboard, .name = "Keyboard"}});
    for (int pad = 1; pad <= kPads; ++pad) {
        const std::string name = fmt::format("Pad {}", pad);
        hands.push_back({.device = {.type = ControllerType::Joystick, .name = name, .identity = name + "/serial"}});
    }
}

// Forgets held controls and old seats without sending any release, so it belongs where the input
// holds nothing down yet. Pads that are pulled out stay out.
void ButtonMasher::PlugIn() {
    for (Hand& hand : hands) {
        hand.held.clear();
        hand.seat.reset();
        if (!hand.IsKeyboard() && hand.plugged) hand.seat = Input().ConnectGamepad(hand.device);
    }
    pointerDown = false;
}

void ButtonMasher::Fidget(float seconds) {
    now += seconds;
    for (Hand& hand : hands) {
        // A pad that found every seat taken tries again, as the devices do when another leaves.
        if (!hand.IsKeyboard() && hand.plugged && !hand.seat) hand.seat = Input().ConnectGamepad(hand.device);
        // The releases go out before the entries are erased, and both steps use the same test; an
        // entry erased without its release would leave the control down for good.
        for (const Held& held : hand.held) {
            if (held.until <= now) Set(hand, held.control, 0);
        }
        std::erase_if(hand.held, [&](const Held& held) { return held.until <= now; });
        if (hand.moodUntil <= now) ChangeMood(hand);
        if (hand.mood == Mood::Mashing) Mash(hand);
    }
    MovePointer();
}

// Leaves nothing pressed and every pad plugged in. The moods end at once, so the next Fidget picks
// new ones.
void ButtonMasher::LetGo() {
    for (Hand& hand : hands) {
        ReleaseAll(hand);
        if (!hand.plugged) Plug(hand);
        hand.mood = Mood::Resting;
        hand.moodUntil = now;
    }
    if (pointerDown) Input().SetPointerButton(false);
    pointerDown = false;
}

bool ButtonMasher::PullOutAPad() {
    std::vector<Hand*> plugged;
    for (Hand& hand : hands) {
        if (!hand.IsKeyboard() && hand.plugged) plugged.push_back(&hand);
    }
    if (plugged.empty()) return false;
    Hand& hand = *plugged[random.Index(plugged.size())];
    // The mood keeps the pad out for one to six seconds; when it runs out, ChangeMood plugs it in
    // again.
    hand.mood = Mood::Unplugged;
    hand.moodUntil = now + random.Range(1, 6);
    Unplug(hand);
    return true;
}

bool ButtonMasher::HasDevice(int seat) const {
    const Ref<InputPlayer> player = Input().Player(seat);
    if (!player) return false;
    const Controller* used = player->LastActiveController();
    return player->Gamepad() || (used && used->type == ControllerType::Keyboard);
}

std::string ButtonMasher::Tally() const {
    return fmt::format("{} presses, {} pads pulled out, {} long rests", presses, unplugs, longRests);
}

// A pad is pulled out at 6 rolls in 100, rests long at 3, rests briefly at 16 and mashes at 75.
// The keyboard can't be pulled out, so a roll of 0.04 gives it a long rest instead.
void ButtonMasher::ChangeMood(Hand& hand) {
    const float roll = random.Fraction();
    if (!hand.plugged) Plug(hand);
    if (roll < 0.06f && !hand.IsKeyboard()) {
        hand.mood = Mood::Unplugged;
        hand.moodUntil = now + random.Range(1, 12);
        Unplug(hand);
    } else if (roll < 0.09f) {
        hand.mood = Mood::Resting;
        hand.moodUntil = now + kLongRest + random.Range(0, 10);
        ReleaseAll(hand);
        ++longRests;
    } else if (roll < 0.25f) {
        hand.mood = Mood::Resting;
        hand.moodUntil = now + random.Range(0.5f, 6);
        ReleaseAll(hand);
    } else {
        hand.mood = Mood::Mashing;
        hand.moodUntil = now + random.Range(3, 20);
    }
}

void ButtonMasher::Mash(Hand& hand) {
    if (hand.stickUntil <= now) TiltStick(hand);
    // The chance is 3 in 60 per call whatever time has passed, which makes three presses a second
    // at sixty calls a second.
    if (!random.Chance(kPressRate / 60)) return;
    const std::string control = hand.IsKeyboard() ? PickFrom(random, kKeys) : PickFrom(random, kPadButtons);
    // A control that is already down is left alone, or the earlier hold would release it in the
    // middle of the later one.
    if (std::ranges::find(hand.held, control, &Held::control) != hand.held.end()) return;
    const float roll = random.Fraction();
    // About two thirds are taps, a quarter are short holds and the rest last up to seven seconds.
    // Even the shortest tap stays down until the next Fidget.
    const float seconds = roll < 0.65f   ? random.Range(0.01f, 0.1f)
                          : roll < 0.92f ? random.Range(0.15f, 1.2f)
                                         : random.Range(1.5f, 7);
    Set(hand, control, 1);
    hand.held.push_back({control, now + seconds});
    ++presses;
}

void ButtonMasher::TiltStick(Hand& hand) {
    const Vec2 tilt = random.Chance(0.3f) ? Vec2() : random.InsideCircle();
    hand.stickUntil = now + random.Range(0.05f, 1.5f);
    if (hand.IsKeyboard()) {
        // A tilt of (0.5, -0.1) holds D alone and (0.5, 0.5) holds D and W. All four keys are set
        // each time, so those of the last tilt are let go.
        const bool ways[] = {tilt.x > 0.3f, tilt.x<-0.3f, tilt.y> 0.3f, tilt.y < -0.3f};
        for (int way = 0; way < 4; ++way) Set(hand, kKeyWays[way], ways[way] ? 1 : 0);
    } else {
        Set(hand, "leftx", tilt.x);
        Set(hand, "lefty", tilt.y);
    }
}

void ButtonMasher::MovePointer() {
    if (pointerDown && pointerUntil <= now) {
        Input().SetPointerButton(false);
        pointerDown = false;
    }
    // The pointer stays put while its button is down. Otherwise it jumps about once in two seconds
    // at sixty calls a second, and six jumps in ten also press.
    if (pointerDown || !random.Chance(0.5f / 60)) return;
    const Int2 window = Graphics().WindowSize();
    Input().SetPointerPosition(
        {random.Range(0, static_cast<float>(window.x)), random.Range(0, static_cast<float>(window.y))});
    if (!random.Chance(0.6f)) return;
    Input().SetPointerButton(true);
    pointerDown = true;
    pointerUntil = now + random.Range(0.03f, 0.4f);
}

// Input for a pad without a seat is dropped.
void ButtonMasher::Set(Hand& hand, const std::string& control, float value) {
    if (hand.IsKeyboard()) {
        Input().SetKey(control, value != 0);
    } else if (hand.seat) {
        Input().SetGamepadControl(*hand.seat, control, value);
    }
}

void ButtonMasher::ReleaseAll(Hand& hand) {
    for (const Held& held : hand.held) Set(hand, held.control, 0);
    hand.held.clear();
    if (hand.IsKeyboard()) {
        for (const std::string& key : kKeyWays) Set(hand, key, 0);
    } else {
        Set(hand, "leftx", 0);
        Set(hand, "lefty", 0);
    }
    hand.stickUntil = now;
}

// The releases need the seat, so they are sent before it is given up.
void ButtonMasher::Unplug(Hand& hand) {
    ReleaseAll(hand);
    if (hand.seat) Input().DisconnectGamepad(*hand.seat);
    hand.seat.reset();
    hand.plugged = false;
    ++unplugs;
}

// The pad may get no seat if all are taken; Fidget then keeps asking.
void ButtonMasher::Plug(Hand& hand) {
    hand.plugged = true;
    hand.seat = Input().ConnectGamepad(hand.device);
}

}  // namespace Tarnwick
