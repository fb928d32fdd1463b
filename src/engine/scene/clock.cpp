#include "engine/scene/clock.h"

namespace Engine {
namespace {

/// After a longer stall the game runs slow instead of owing more steps than it can pay.
constexpr float kLongestGameFrame = 0.1f;
constexpr float kShortestStep = 0.001f;
/// A frame as long as a step owes exactly one, whatever the rounding.
constexpr double kStepTolerance = 1e-4;

}  // namespace

void Clock::SetStep(float seconds) {
    step = Clamp(seconds, kShortestStep, kLongestGameFrame);
}

void Clock::BeginFrame(float realSeconds) {
    ++frameCount;
    realDelta = realSeconds;
    delta = std::min(realSeconds, kLongestGameFrame) * scale;
    realNow += realDelta;
    now += delta;
}

int Clock::TakeStepsOwed() {
    if (scale == 0) return 0;
    owed += delta;
    const int steps = static_cast<int>(owed / step + kStepTolerance);
    owed -= steps * double{step};
    return steps;
}

}  // namespace Engine
