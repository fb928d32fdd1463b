#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/voice.h"

namespace Engine {

/// Sums voices into stereo at `kMixRate` and keeps the sum below full scale. One thread gives orders and another may
/// mix; they meet only to hand over the list of orders, so neither waits for the other's work.
class Mixer {
public:
    /// Never 0. An order for a voice that has ended is ignored.
    using VoiceId = uint64_t;

    VoiceId Start(std::unique_ptr<SampleStream> stream, bool loops, const VoiceControl& control);
    void Steer(VoiceId id, const VoiceControl& control);
    void FadeOut(VoiceId id, float seconds);

    /// Overwrites the frames with what comes next.
    void Mix(std::span<Vec2> frames);
    /// The largest sample that the voices have summed to since the last call, before the limiter held it down: at 1
    /// or more the mix would have clipped.
    float TakeLoudestSum() { return loudestSum.exchange(0); }

private:
    struct Order {
        VoiceId id;
        std::unique_ptr<Voice> voice;
        std::optional<VoiceControl> control;
        std::optional<float> fadeSeconds;
    };

    void Give(Order order);
    void CarryOutOrders();
    void Limit(std::span<Vec2> frames);

    VoiceId lastId = 0;

    std::mutex ordersMutex;
    std::vector<Order> orders;

    std::map<VoiceId, std::unique_ptr<Voice>> voices;
    float limiterGain = 1;
    std::atomic<float> loudestSum = 0;
};

}  // namespace Engine
