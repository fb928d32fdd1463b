/*
 * Resamples a stream to the mix rate, filters it and adds it to a buffer. NextFrame hands out
 * decoded frames and refills their block, ShiftWindow moves them through the window, and AddTo
 * interpolates there. Gain and filter approach their targets a little with each frame, while a new
 * speed applies at once.
 */
#include "engine/audio/voice.h"

namespace Engine {
namespace {

// The share of the remaining distance covered per frame: 1 / (0.012 * 44100) is about 0.0019, so
// some 63% is covered in 12 ms.
constexpr float kGlide = 1 / (0.012f * kMixRate);
constexpr float kShortestFade = 0.005f;
/// Added to what decays, to keep it clear of denormal numbers, which are slow.
constexpr float kFloor = 1e-12f;

float OpennessAt(float hertz) {
    return hertz >= VoiceControl::kUnfiltered ? 1 : 1 - std::exp(-2 * kPi * hertz / kMixRate);
}

Vec2 CatmullRom(const std::array<Vec2, 4>& points, float t) {
    const auto& [a, b, c, d] = points;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Voice::Voice(std::unique_ptr<SampleStream> stream, bool loops, const VoiceControl& control)
    : stream(std::move(stream)),
      loops(loops),
      target(control),
      // A loop begins in mid-wave, so it glides in.
      gain(loops ? Vec2() : control.gain),
      openness(OpennessAt(control.lowPass)) {}

void Voice::FadeOut(float seconds) {
    fadeStep = std::max(fadeStep, 1 / (std::max(seconds, kShortestFade) * kMixRate));
}

void Voice::AddTo(std::span<Vec2> mix) {
    const float targetOpenness = OpennessAt(target.lowPass);
    for (Vec2& frame : mix) {
        for (; cursor >= 1; --cursor) ShiftWindow();
        // Asked after the shifts, because they may have pushed the stream's last frame out of the
        // window.
        if (IsOver()) return;
        gain += (target.gain + kFloor - gain) * kGlide;
        openness += (targetOpenness - openness) * kGlide;
        filtered[0] += (CatmullRom(window, cursor) + kFloor - filtered[0]) * openness;
        filtered[1] += (filtered[0] - filtered[1]) * openness;
        frame += filtered[1] * gain * (fade * fade);
        fade -= fadeStep;
        cursor += target.speed * static_cast<float>(stream->Rate()) / kMixRate;
    }
}

void Voice::ShiftWindow() {
    window = {window[1], window[2], window[3], NextFrame()};
}

Vec2 Voice::NextFrame() {
    if (decodedUsed == decodedCount && framesPastEnd == 0) {
        decodedUsed = 0;
        decodedCount = stream->Read(decoded);
        if (decodedCount == 0 && loops) {
            // If even the rewound stream yields nothing, the loop runs out like any other voice
            // instead of retrying for ever.
            stream->Rewind();
            decodedCount = stream->Read(decoded);
        }
    }
    if (decodedUsed < decodedCount) return decoded[decodedUsed++];
    ++framesPastEnd;
    return {};
}

}  // namespace Engine
