/*
 * Passes orders from the game to the mixing thread and turns the voices into limited stereo.
 * Start, Steer and FadeOut only append to a locked list; Mix takes that list first, then sums the
 * voices, drops those that are over and limits the sum. The voices and the limiter's gain are
 * touched only within Mix, so they need no lock.
 */
#include "engine/audio/mixer.h"

namespace Engine {
namespace {

constexpr float kCeiling = 0.97f;
// The share of the missing gain won back per frame; after 0.2 s about 37% of the gap is left.
constexpr float kLimiterRecovery = 1 / (0.2f * kMixRate);

}  // namespace

Mixer::VoiceId Mixer::Start(std::unique_ptr<SampleStream> stream, bool loops, const VoiceControl& control) {
    // The counter is raised outside the lock, so voices must be started from one thread only.
    Give({.id = ++lastId, .voice = std::make_unique<Voice>(std::move(stream), loops, control)});
    return lastId;
}

void Mixer::Steer(VoiceId id, const VoiceControl& control) {
    Give({.id = id, .control = control});
}

void Mixer::FadeOut(VoiceId id, float seconds) {
    Give({.id = id, .fadeSeconds = seconds});
}

void Mixer::Give(Order order) {
    const std::scoped_lock lock(ordersMutex);
    orders.push_back(std::move(order));
}

void Mixer::Mix(std::span<Vec2> frames) {
    CarryOutOrders();
    std::ranges::fill(frames, Vec2());
    for (const auto& [id, voice] : voices) voice->AddTo(frames);
    std::erase_if(voices, [](const auto& entry) { return entry.second->IsOver(); });
    Limit(frames);
}

void Mixer::CarryOutOrders() {
    std::vector<Order> taken;
    {
        const std::scoped_lock lock(ordersMutex);
        // Swapping keeps the lock short; the orders are carried out after it is released, in the
        // order given.
        taken.swap(orders);
    }
    for (Order& order : taken) {
        if (order.voice) voices[order.id] = std::move(order.voice);
        const auto voice = voices.find(order.id);
        if (voice == voices.end()) continue;
        if (order.control) voice->second->Steer(*order.control);
        if (order.fadeSeconds) voice->second->FadeOut(*order.fadeSeconds);
    }
}

void Mixer::Limit(std::span<Vec2> frames) {
    float loudest = 0;
    for (Vec2& frame : frames) {
        const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
        loudest = std::max(loudest, peak);
        limiterGain += (1 - limiterGain) * kLimiterRecovery;
        // The gain falls at once, within the frame that is too loud, and recovers slowly: a peak
        // of 1.94 sets it to 0.5, which gives 0.97.
        if (peak * limiterGain > kCeiling) limiterGain = kCeiling / peak;
        frame *= limiterGain;
    }
    // The other thread may take it meanwhile; then this mix counts towards the next call.
    float seen = loudestSum.load();
    while (loudest > seen && !loudestSum.compare_exchange_weak(seen, loudest)) continue;
}

}  // namespace Engine
