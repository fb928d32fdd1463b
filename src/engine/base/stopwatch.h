#pragma once

#include <chrono>

namespace Engine {

/// Real time since it was started, in seconds. It is for counters and measurements: nothing that a run does may depend
/// on what it reads, or the same input would no longer give the same run.
class Stopwatch {
public:
    double Seconds() const { return std::chrono::duration<double>(Watch::now() - start).count(); }
    double Milliseconds() const { return Seconds() * 1000; }

private:
    using Watch = std::chrono::steady_clock;

    Watch::time_point start = Watch::now();
};

}  // namespace Engine
