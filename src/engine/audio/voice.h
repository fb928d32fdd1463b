#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/audio/sample_stream.h"

namespace Engine {

inline constexpr int kMixRate = 44100;

/// How a voice is to sound from now on.
struct VoiceControl {
    static constexpr float kUnfiltered = 20000;

    Vec2 gain{1};  ///< Left and right.
    float speed = 1;
    float lowPass = kUnfiltered;  ///< Hertz.

    bool operator==(const VoiceControl&) const = default;
};

/// One stream on its way into the mix. It glides to new settings, since a jump would click.
class Voice {
public:
    Voice(std::unique_ptr<SampleStream> stream, bool loops, const VoiceControl& control);

    void Steer(const VoiceControl& control) { target = control; }
    /// Never slows a fade that is under way.
    void FadeOut(float seconds);
    void AddTo(std::span<Vec2> mix);
    bool IsOver() const { return fade <= 0 || framesPastEnd >= window.size() || stream->Rate() <= 0; }

private:
    void ShiftWindow();
    Vec2 NextFrame();

    std::unique_ptr<SampleStream> stream;
    bool loops;
    std::array<Vec2, 256> decoded;
    size_t decodedCount = 0;
    size_t decodedUsed = 0;
    size_t framesPastEnd = 0;

    std::array<Vec2, 4> window;  ///< The cursor lies between its two middle frames.
    float cursor = 3;            ///< Starts far enough on to pull the first frame into place.

    VoiceControl target;
    Vec2 gain;
    float openness;  ///< The low-pass filter's coefficient.
    std::array<Vec2, 2> filtered;
    float fade = 1;
    float fadeStep = 0;
};

}  // namespace Engine
