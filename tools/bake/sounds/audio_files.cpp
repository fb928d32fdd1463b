/*
 * Turns channels of float samples into the bytes of a complete sound file in memory, either 16-bit
 * WAV or Ogg Vorbis. Both encoders take the number of frames from the first channel, so there must
 * be at least one channel. WAV sizes are computed before any sample is written, while Ogg data is
 * fed to the encoder in chunks and its pages are collected as they fill.
 */
#include "bake/sounds/audio_files.h"

#include <stdexcept>

#include <vorbis/vorbisenc.h>

#include "engine/base/finally.h"

namespace Bake::Sounds {
namespace {

constexpr float kOggQuality = 0.4f;
constexpr size_t kOggChunk = 4096;

// Lowest byte first: 1000 in two bytes is E8 03. A negative sample wraps when it becomes a size_t,
// but its low 16 bits are still the right two's complement.
void AppendLittleEndian(std::string& bytes, size_t number, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> 8 * i);
}

// `take` is ogg_stream_pageout, which waits until a page is well filled, or ogg_stream_flush,
// which forces out the rest. A page points into the stream's own memory, so it is copied before
// the next one is taken.
void AppendPages(std::string& bytes, ogg_stream_state& stream, int (*take)(ogg_stream_state*, ogg_page*)) {
    for (ogg_page page; take(&stream, &page) != 0;) {
        bytes.append(page.header, page.header + page.header_len);
        bytes.append(page.body, page.body + page.body_len);
    }
}

}  // namespace

std::string EncodeWav(const std::vector<Signal>& channels) {
    const size_t frameSize = 2 * channels.size();
    const size_t dataSize = frameSize * channels[0].size();
    std::string bytes = "RIFF";
    // The 36 bytes are what follows this field besides the samples: 8 of text, 20 of format, 4 for
    // "data" and 4 for its size.
    AppendLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    // In order: size of this chunk, 1 for plain PCM, channels, frames per second, bytes per
    // second, bytes per frame, bits per sample.
    const std::pair<size_t, int> format[] = {
        {16, 4}, {1, 2}, {channels.size(), 2}, {kRate, 4}, {kRate * frameSize, 4}, {frameSize, 2}, {16, 2}};
    for (const auto& [number, size] : format) AppendLittleEndian(bytes, number, size);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (size_t i = 0; i < channels[0].size(); ++i) {
        for (const Signal& channel : channels) {
            // Without the clamp, a sample above 1 would wrap round to a negative number and click.
            AppendLittleEndian(bytes, RoundToInt(Clamp(channel[i], -1.0f, 1.0f) * INT16_MAX), 2);
        }
    }
    return bytes;
}

std::string EncodeOgg(const std::vector<Signal>& channels) {
    vorbis_info info;
    vorbis_info_init(&info);
    // Set up before the encoder, so that the info is cleared even if the next step throws.
    const Finally clearInfo([&] { vorbis_info_clear(&info); });
    if (vorbis_encode_init_vbr(&info, std::ssize(channels), kRate, kOggQuality) != 0) {
        throw std::runtime_error("The Ogg encoder can't be set up.");
    }
    vorbis_comment comment;
    vorbis_dsp_state encoder;
    vorbis_block block;
    ogg_stream_state stream;
    vorbis_comment_init(&comment);
    vorbis_analysis_init(&encoder, &info);
    vorbis_block_init(&encoder, &block);
    ogg_stream_init(&stream, 1);
    // Runs before `clearInfo`, because the encoder still refers to `info`.
    const Finally clearRest([&] {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&encoder);
        vorbis_comment_clear(&comment);
    });

    std::string bytes;
    ogg_packet headers[3];
    vorbis_analysis_headerout(&encoder, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
    // Vorbis audio must begin on a fresh page, so the headers are flushed.
    AppendPages(bytes, stream, ogg_stream_flush);

    // A last chunk without frames tells the encoder that the sound has ended.
    for (size_t done = 0, count = 1; count > 0; done += count) {
        // 10000 frames go in as 4096, 4096, 1808 and 0.
        count = std::min(kOggChunk, channels[0].size() - done);
        float** buffers = vorbis_analysis_buffer(&encoder, kOggChunk);
        for (const Signal& channel : channels) std::copy_n(channel.data() + done, count, *buffers++);
        vorbis_analysis_wrote(&encoder, static_cast<int>(count));
        // One chunk may complete several blocks or none.
        while (vorbis_analysis_blockout(&encoder, &block) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block, &packet);
            ogg_stream_packetin(&stream, &packet);
            AppendPages(bytes, stream, ogg_stream_pageout);
        }
    }
    AppendPages(bytes, stream, ogg_stream_flush);
    return bytes;
}

}  // namespace Bake::Sounds
