#pragma once

#include "support/game_test.h"

namespace Tarnwick {

/// Walks the first player straight to the lab's radio, and presses Action until the collector has no more to say.
/// False if the collector doesn't answer, or never lets the player go.
[[nodiscard]] bool TalkToTheCollector(GameTest& game);

}  // namespace Tarnwick
