/*
 * Decodes an Ogg Theora file held in memory. The constructor splits it into packets, reads three
 * headers and keeps the rest as frames; Advance feeds these to the codec in order and converts the
 * last picture to RGB. When the headers cannot be used, there are no frames and Advance returns
 * false before it touches the codec.
 */
#include "engine/video/video_decoder.h"

#include <theora/theoradec.h>

namespace Engine {
namespace {

/// The packets of the file's Theora stream.
std::vector<std::string> PacketsOf(std::string_view bytes) {
    ogg_sync_state file;
    ogg_sync_init(&file);
    if (char* const buffer = ogg_sync_buffer(&file, std::ssize(bytes))) std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&file, std::ssize(bytes));

    std::vector<std::string> packets;
    std::optional<ogg_stream_state> stream;
    for (ogg_page page; ogg_sync_pageout(&file, &page) == 1;) {
        const std::string_view body(reinterpret_cast<char*>(page.body), page.body_len);
        // The first page that starts with Theora's identification header chooses the stream. Pages
        // with another serial number, such as those of a sound track, are then refused by
        // ogg_stream_pagein.
        if (!stream && body.starts_with("\x80theora")) ogg_stream_init(&stream.emplace(), ogg_page_serialno(&page));
        if (!stream || ogg_stream_pagein(&*stream, &page) != 0) continue;
        for (ogg_packet packet; ogg_stream_packetout(&*stream, &packet) == 1;) {
            // Copied, because libogg owns the packet's memory and reuses it.
            packets.emplace_back(reinterpret_cast<char*>(packet.packet), packet.bytes);
        }
    }
    if (stream) ogg_stream_clear(&*stream);
    ogg_sync_clear(&file);
    return packets;
}

// The packet points into `bytes`, which must outlive it. Theora accepts its first header only if
// it is marked as the beginning of the stream.
ogg_packet AsPacket(std::string& bytes, bool isFirst = false) {
    return {reinterpret_cast<unsigned char*>(bytes.data()), std::ssize(bytes), isFirst};
}

/// BT.601, in 256ths.
Pixel PixelOf(int luma, int blue, int red) {
    const auto byte = [&](int tint) {
        // Stretches video range to full range: without tint, luma 16 gives 0 and 235 gives (298 *
        // 219 + 128) >> 8 = 255. Strong tints go beyond that and are clamped.
        return static_cast<uint8_t>(std::clamp((298 * (luma - 16) + tint + 128) >> 8, 0, 255));
    };
    return {byte(409 * (red - 128)), byte(-100 * (blue - 128) - 208 * (red - 128)), byte(516 * (blue - 128))};
}

}  // namespace

// Defined here to keep the Theora types out of the header, which is also why the destructor is
// defined in this file.
struct VideoDecoder::State {
    th_info info{};
    std::unique_ptr<th_dec_ctx, void (*)(th_dec_ctx*)> codec{nullptr, th_decode_free};
    std::vector<std::string> frames;
    int decodedCount = 0;
};

VideoDecoder::VideoDecoder(std::string_view bytes) : state(std::make_unique<State>()) {
    constexpr int kHeaderCount = 3;
    std::vector<std::string> packets = PacketsOf(bytes);
    if (packets.size() <= kHeaderCount) return;

    th_info& info = state->info;
    th_comment comment{};
    th_setup_info* setup = nullptr;
    bool isUsable = true;
    for (int i = 0; i < kHeaderCount && isUsable; ++i) {
        ogg_packet packet = AsPacket(packets[i], i == 0);
        // A positive result means that a header was read; 0 is already a video packet and a
        // negative one an error.
        isUsable = th_decode_headerin(&info, &comment, &setup, &packet) > 0;
    }
    // Checked before the codec allocates memory for a size that comes from the file. Advance
    // relies on colour planes of half width and height.
    if (isUsable && info.pixel_fmt == TH_PF_420 && std::max(info.frame_width, info.frame_height) <= Image::kMaxSide) {
        state->codec.reset(th_decode_alloc(&info, setup));
    }
    th_setup_free(setup);
    th_comment_clear(&comment);
    packets.erase(packets.begin(), packets.begin() + kHeaderCount);
    if (state->codec) state->frames = std::move(packets);
}

VideoDecoder::~VideoDecoder() = default;

int VideoDecoder::FrameCount() const {
    return static_cast<int>(state->frames.size());
}

float VideoDecoder::FrameRate() const {
    // Without a readable header both numbers are 0, and the rate is then 0 instead of a division
    // by zero.
    return static_cast<float>(state->info.fps_numerator) / std::max(state->info.fps_denominator, 1u);
}

bool VideoDecoder::Advance(int frame, Image& picture) {
    // A frame past the end counts as the last one. With 3 frames decoded, asking for frame 5
    // decodes 3, 4 and 5, since each may build on those before it, but paints only 5.
    const int wantedCount = std::min(frame + 1, FrameCount());
    if (state->decodedCount >= wantedCount) return false;
    while (state->decodedCount < wantedCount) {
        const ogg_packet packet = AsPacket(state->frames[state->decodedCount++]);
        th_decode_packetin(state->codec.get(), &packet, nullptr);
    }
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(state->codec.get(), planes);

    const Int2 size(state->info.pic_width, state->info.pic_height);
    if (picture.Size() != size) picture = Image(size.x, size.y);
    Pixel* pixel = picture.Pixels().data();
    const Int2 corner(state->info.pic_x, state->info.pic_y);
    // Theora's rows run from the top down and those of Image from the bottom up, so the last row
    // is read first.
    for (int y = corner.y + size.y - 1; y >= corner.y; --y) {
        const unsigned char* const luma = planes[0].data + y * planes[0].stride;
        const unsigned char* const blue = planes[1].data + y / 2 * planes[1].stride;
        const unsigned char* const red = planes[2].data + y / 2 * planes[2].stride;
        // One colour sample covers two by two pixels. Because x and y count from the corner of the
        // frame, halving them also works for a picture at an odd offset.
        for (int x = corner.x; x < corner.x + size.x; ++x) *pixel++ = PixelOf(luma[x], blue[x / 2], red[x / 2]);
    }
    return true;
}

}  // namespace Engine
