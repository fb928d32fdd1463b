#pragma once

#include "support/game_test.h"

namespace Tarnwick {

/// Whether a speech bubble is up, as players see it on the screen.
bool IsSomebodyTalking();

/// While somebody talks, presses Action as a player does who reads each row and goes on, until the talk has ended
/// and the player may move again; at once if nobody talks. False if it never ends.
[[nodiscard]] bool HearOut(GameTest& game, int player = 0);

}  // namespace Tarnwick
