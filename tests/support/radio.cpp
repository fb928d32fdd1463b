/*
 * Judges the talk by the player's input alone: blocked after a press means it goes on, allowed
 * again means it has ended.
 */
#include "support/radio.h"

#include "game/players/player_behaviour.h"
#include "game/progression/collector_desk.h"

namespace Tarnwick {

bool TalkToTheCollector(GameTest& game) {
    const Vec3 desk = FindFirst<CollectorDesk>()->Position();
    if (!game.WalkTo(desk - kForward * 2.5f) || !game.WalkTo(desk - kForward)) return false;
    game.Face({0, 1});
    const auto isHeldAfterAPress = [&] {
        game.Tap("Action");
        game.RunSeconds(0.4f);
        return !GameTest::Player()->allowInput;
    };
    if (!isHeldAfterAPress()) return false;
    // Forty presses at 0.4 seconds each give a talk 16 seconds to end before this fails.
    for (int press = 0; press < 40; ++press) {
        if (!isHeldAfterAPress()) return true;
    }
    return false;
}

}  // namespace Tarnwick
