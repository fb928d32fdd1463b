/*
 * Encodes pictures into an Ogg Theora file in memory. EncodeVideo writes the headers, then asks
 * `paint` for one frame at a time, has Submit turn it into padded YCbCr planes, and appends the
 * resulting packets to the returned string.
 */
#include "engine/video/video_encoder.h"

#include <theora/theoraenc.h>

#include "engine/base/finally.h"

namespace Engine {
namespace {

// Theora frames must be a multiple of this in width and height.
constexpr int kBlockSide = 16;

/// BT.601: how much red, green and blue go into luma and the two colour differences, and what is added, in 256ths.
constexpr int kWeights[3][4] = {{66, 129, 25, 16 * 256}, {-38, -74, 112, 128 * 256}, {112, -94, -18, 128 * 256}};

void Submit(th_enc_ctx* codec, const Image& picture, Int2 paddedSize) {
    th_ycbcr_buffer planes;
    std::vector<unsigned char> samples[3];
    for (int plane = 0; plane < 3; ++plane) {
        // The colour planes take one pixel from each two by two, without averaging.
        const int step = plane == 0 ? 1 : 2;
        const int* const weight = kWeights[plane];
        for (int y = 0; y < paddedSize.y; y += step) {
            for (int x = 0; x < paddedSize.x; x += step) {
                // Flipped, because Theora wants the top row first.
                const Pixel pixel = picture.GetBytes(x, picture.Height() - 1 - y);
                const int sum = weight[0] * pixel.r + weight[1] * pixel.g + weight[2] * pixel.b + weight[3];
                // White luma is (220 * 255 + 4096 + 128) / 256 = 235. Colour differences stay
                // between 16 and 240, so the sum is never negative and each result fits a byte.
                samples[plane].push_back((sum + 128) / 256);
            }
        }
        // The pointer is taken only once the plane is full, as adding samples may move them.
        planes[plane] = {paddedSize.x / step, paddedSize.y / step, paddedSize.x / step, samples[plane].data()};
    }
    th_encode_ycbcr_in(codec, planes);
}

}  // namespace

std::string EncodeVideo(const VideoFormat& format, int frameCount, const std::function<Image(int frame)>& paint) {
    // Rounds up to whole blocks: 1080 becomes 1095 / 16 * 16 = 1088. The format's own size is
    // stored as the visible part, so players crop the padding.
    const Int2 paddedSize = (format.size + kBlockSide - 1) / kBlockSide * kBlockSide;
    th_info info;
    th_info_init(&info);
    info.frame_width = paddedSize.x;
    info.frame_height = paddedSize.y;
    info.pic_width = format.size.x;
    info.pic_height = format.size.y;
    info.fps_numerator = format.frameRate;
    info.fps_denominator = 1;
    info.quality = format.quality;
    const std::unique_ptr<th_enc_ctx, void (*)(th_enc_ctx*)> codec(th_encode_alloc(&info), th_encode_free);
    // Theora gives no codec for settings that it cannot encode.
    if (!codec) return {};

    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    const Finally clearing([&] { ogg_stream_clear(&stream); });
    std::string file;
    ogg_packet packet;
    const auto writePacket = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing ends the page after each packet, and the Ogg mapping requires that for the
        // first header.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(reinterpret_cast<char*>(page.header), page.header_len);
            file.append(reinterpret_cast<char*>(page.body), page.body_len);
        }
    };

    th_comment comment{};
    while (th_encode_flushheader(codec.get(), &comment, &packet) > 0) writePacket();
    // The codec is drained after each picture, and the last one is announced so that its final
    // packet ends the stream. Without frames, the file has only headers.
    for (int frame = 0; frame < frameCount; ++frame) {
        Submit(codec.get(), paint(frame), paddedSize);
        while (th_encode_packetout(codec.get(), frame == frameCount - 1, &packet) > 0) writePacket();
    }
    return file;
}

}  // namespace Engine
