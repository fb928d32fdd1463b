/*
 * Gives stereo frames from three sources: float samples in memory, 16-bit WAV bytes and Ogg Vorbis
 * bytes. The first two share PlainStream, which counts frames and asks the subclass for single
 * samples; Ogg goes through vorbisfile, which is fed from memory and opened by the first Read
 * after creation or Rewind. Each stream shares ownership of its source. Mono is doubled to both
 * sides, and channels beyond the second are not heard.
 */
#include "engine/audio/sample_stream.h"

#include <cstring>
#include <utility>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace Engine {
namespace {

/// Interleaved samples that lie in memory.
class PlainStream : public SampleStream {
public:
    size_t Read(std::span<Vec2> frames) override {
        const size_t count = std::min(frames.size(), frameCount - next);
        for (Vec2& frame : frames.first(count)) {
            const size_t first = next++ * channels;
            // The comparison adds 0 or 1: frame 3 of a stereo source reads samples 6 and 7, while
            // mono reads sample 3 twice.
            frame = {Sample(first), Sample(first + (channels > 1))};
        }
        return count;
    }
    void Rewind() override { next = 0; }

protected:
    virtual float Sample(size_t index) const = 0;

    size_t channels = 0;
    size_t frameCount = 0;

private:
    size_t next = 0;
};

class BufferStream : public PlainStream {
public:
    explicit BufferStream(std::shared_ptr<const SampleBuffer> source) : buffer(std::move(source)) {
        rate = buffer->rate;
        channels = buffer->channels;
        // Counted once, so the buffer must not shrink while a stream reads it.
        frameCount = buffer->FrameCount();
    }

private:
    float Sample(size_t index) const override { return buffer->samples[index]; }

    std::shared_ptr<const SampleBuffer> buffer;
};

class WavStream : public PlainStream {
public:
    // Walks the chunks until it finds sample data that follows a usable format. If there is none,
    // the frame count stays 0 and Read gives nothing.
    explicit WavStream(std::shared_ptr<const std::string> file) : bytes(std::move(file)) {
        constexpr size_t kFileHeader = 12;
        constexpr size_t kChunkHeader = 8;
        constexpr size_t kFormatSize = 16;
        for (size_t at = kFileHeader; at + kChunkHeader <= bytes->size();) {
            const std::string_view name(bytes->data() + at, 4);
            const size_t body = at + kChunkHeader;
            // A file that is cut short, or states too large a size, is played as far as its bytes
            // go. The loop's condition keeps the subtraction from wrapping.
            const size_t size = std::min<size_t>(At<uint32_t>(at + 4), bytes->size() - body);
            // Offsets within the format chunk: channels at 2, rate at 4, bits per sample at 14.
            if (name == "fmt " && size >= kFormatSize && At<uint16_t>(body + 14) == 16) {
                channels = At<uint16_t>(body + 2);
                rate = At<int32_t>(body + 4);
            } else if (name == "data" && channels > 0 && rate > 0) {
                data = body;
                // An incomplete last frame is left out: 1001 bytes of stereo make 250 frames.
                frameCount = size / (channels * sizeof(int16_t));
                return;
            }
            // Chunks are padded to an even length, so a body of 5 bytes at 20 is followed by the
            // next chunk at 26.
            at = body + size + size % 2;
        }
    }

private:
    template <class T>
    T At(size_t offset) const {
        T value;
        // Copied, since the offset need not be aligned for T.
        std::memcpy(&value, bytes->data() + offset, sizeof value);
        return value;
    }
    float Sample(size_t index) const override { return At<int16_t>(data + index * sizeof(int16_t)) / 32768.0f; }

    std::shared_ptr<const std::string> bytes;
    size_t data = 0;
};

class OggStream : public SampleStream {
public:
    explicit OggStream(std::shared_ptr<const std::string> bytes) : bytes(std::move(bytes)) {}
    // The open file holds this stream's address for Feed and owns decoder memory, so a copy would
    // share both.
    OggStream(const OggStream&) = delete;
    ~OggStream() override { Close(); }

    size_t Read(std::span<Vec2> frames) override {
        // Opening builds the code books, which takes long enough to be left to whoever reads.
        if (offset == 0) isOpen = ov_open_callbacks(this, &file, nullptr, 0, {.read_func = Feed}) == 0;
        if (!isOpen) return 0;
        float** channels = nullptr;
        const long count = ov_read_float(&file, &channels, static_cast<int>(frames.size()), nullptr);
        if (count <= 0) return 0;
        const vorbis_info& info = *ov_info(&file, -1);
        // Set at every read, because the parts of a chained Ogg file may differ in rate.
        rate = static_cast<int>(info.rate);
        for (long i = 0; i < count; ++i) frames[i] = {channels[0][i], channels[info.channels > 1][i]};
        SmoothSeam(frames.first(count));
        return count;
    }
    void Rewind() override {
        // No seek callback is given, so going back means closing; offset 0 makes the next Read
        // open the file again.
        Close();
        isAtSeam = true;
        offset = 0;
    }

private:
    static size_t Feed(void* target, size_t size, size_t count, void* self) {
        auto& stream = *static_cast<OggStream*>(self);
        // The offset never passes the end, so there the copy is empty, which vorbisfile takes as
        // the end of the file.
        const size_t copied = stream.bytes->copy(static_cast<char*>(target), size * count, stream.offset);
        stream.offset += copied;
        return copied / size;
    }
    /// Lossy coding leaves a small step between a loop's end and its beginning, which would tick in a quiet tune.
    void SmoothSeam(std::span<Vec2> frames) {
        constexpr float kStepDecay = 0.98f;
        // Extends the line through the last two frames and takes the gap to the new first one.
        // After 0.4 and 0.5 it expects 0.6; if 0.2 comes, the step is 0.4. Added in full at first,
        // it shrinks to about 13% in 100 frames.
        if (std::exchange(isAtSeam, false)) step = 2.0f * last - beforeLast - frames[0];
        for (Vec2& frame : frames) {
            frame += step;
            step *= kStepDecay;
            beforeLast = std::exchange(last, frame);
        }
        // Ends the correction, which would otherwise go on with ever smaller numbers.
        if (Length(step) < 1e-6f) step = {};
    }
    void Close() {
        // Clears only a file that was opened, and only once, so Rewind and the destructor may both
        // call it.
        if (std::exchange(isOpen, false)) ov_clear(&file);
    }

    std::shared_ptr<const std::string> bytes;
    size_t offset = 0;
    OggVorbis_File file{};
    bool isOpen = false;

    bool isAtSeam = false;
    Vec2 last;
    Vec2 beforeLast;
    Vec2 step;
};

}  // namespace

std::unique_ptr<SampleStream> SampleStream::OfFile(std::shared_ptr<const std::string> bytes) {
    if (bytes->starts_with("OggS")) return std::make_unique<OggStream>(std::move(bytes));
    return std::make_unique<WavStream>(std::move(bytes));
}

std::unique_ptr<SampleStream> SampleStream::OfBuffer(std::shared_ptr<const SampleBuffer> buffer) {
    return std::make_unique<BufferStream>(std::move(buffer));
}

}  // namespace Engine
