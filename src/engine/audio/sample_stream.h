#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/maths.h"

namespace Engine {

/// Sound made at run time, such as a film's.
struct SampleBuffer {
    int rate = 44100;
    int channels = 2;
    std::vector<float> samples;  ///< Channels interleaved, from -1 to 1.

    size_t FrameCount() const { return channels > 0 && rate > 0 ? samples.size() / channels : 0; }
    float Seconds() const { return static_cast<float>(FrameCount()) / std::max(rate, 1); }
};

/// Frames of a left and a right sample, decoded as they are asked for. What can't be decoded has no frames.
class SampleStream {
public:
    /// Of a 16-bit WAV file or an Ogg Vorbis file. Nothing is decoded yet.
    static std::unique_ptr<SampleStream> OfFile(std::shared_ptr<const std::string> bytes);
    static std::unique_ptr<SampleStream> OfBuffer(std::shared_ptr<const SampleBuffer> buffer);

    virtual ~SampleStream() = default;

    /// Gives the number of frames written, which is 0 only at the end.
    virtual size_t Read(std::span<Vec2> frames) = 0;
    virtual void Rewind() = 0;
    /// Frames a second; known after the first read.
    int Rate() const { return rate; }

protected:
    int rate = 0;
};

}  // namespace Engine
