#pragma once

#include "engine/scene/world.h"

namespace Engine {

/// Game time, which the time scale slows or stops, and real time, which it doesn't. All in seconds.
class Clock : public Service {
public:
    /// Game time since the last frame; inside a physics step, the step.
    float Delta() const { return inStep ? step : delta; }
    float RealDelta() const { return realDelta; }
    float Now() const { return static_cast<float>(now); }
    float RealNow() const { return static_cast<float>(realNow); }
    int FrameCount() const { return frameCount; }

    float Scale() const { return scale; }
    /// Game time follows from the next frame on; at 0 no further step is run.
    void SetScale(float value) { scale = std::max(0.0f, value); }
    float Step() const { return step; }
    void SetStep(float seconds);
    /// How far game time has run past the last step, in steps.
    float StepFraction() const { return Clamp01(static_cast<float>(owed / step)); }

private:
    friend class World;
    friend class Scheduler;
    friend class Lifecycle;

    void BeginFrame(float realSeconds);
    int TakeStepsOwed();
    void SetInStep(bool value) { inStep = value; }

    double now = 0;
    double realNow = 0;
    double owed = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    float step = 1.0f / 60;
    int frameCount = 0;
    bool inStep = false;
};

inline Clock& Time() {
    return World::Current().Get<Clock>();
}

}  // namespace Engine
