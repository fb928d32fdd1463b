#pragma once

#include <vector>

#include "engine/base/codec.h"

namespace Engine {

/// Up to four numbers that change over a clip: a constant, a list of keys, or a sine wave.
class Keyframes {
public:
    void Read(const Value& value, Reader& reader);
    /// Joins the last key to the first, so that a looping clip has no kink.
    void CloseLoop(float length);

    Vec4 At(float time, float clipLength) const;
    float LastTime() const { return keys.empty() ? 0 : keys.back().time; }

private:
    /// How the value travels to a key from the one before.
    enum class Ease { Smooth, Step, Linear, In, Out, InOut, Overshoot };

    struct Key {
        float time = 0;
        Vec4 value{0};
        Vec4 slope{0};
        Ease ease = Ease::Smooth;
    };

    static Key ReadKey(const Value& written, Reader& reader);
    static Vec4 Between(const Key& from, const Key& to, float time);
    static Vec4 SlopeAt(const Key& before, const Key& key, const Key& after);
    void ReadWave(const Value& wave, Reader& reader);

    std::vector<Key> keys;
    Vec4 amplitude{0};
    float cycles = 0;  ///< Of the wave, in one run of the clip.
    float phase = 0;   ///< In cycles.
};

}  // namespace Engine
