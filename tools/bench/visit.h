#pragma once

#include <functional>
#include <string>

#include "engine/base/maths.h"

namespace Bench {

using namespace Engine;

/// The game's frame time.
inline constexpr float kFrameTime = 1.0f / 60;

/// Runs one frame of the current world and gives its real milliseconds.
double TimedFrame();
void RunSeconds(float seconds);
/// Runs frames until the condition holds; false if it doesn't within so many seconds of game time.
bool RunUntil(const std::function<bool()>& condition, float seconds);

/// Brings up the game's managers in the current world, in place of the title. False if they did not come up.
bool Launch();

/// Launches the game in the current world and takes that many joined players into the level, as from the title, until
/// they can act. Gives the milliseconds of the load's work: the frames from the request until the level has arrived,
/// run as fast as they go, so that its timed waits cost only the idle frames in them. Negative if it never arrives.
double EnterLevel(const std::string& level, int players);

}  // namespace Bench
