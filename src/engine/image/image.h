#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace Engine {

/// One pixel as it is stored: sRGB, with an opacity that is not multiplied in.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    /// Clamps each channel and rounds it to the nearest byte.
    static Pixel From(Color color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

enum class Channels { Rgb, Rgba };

/// A picture in memory. Row 0 is at the bottom.
class Image {
public:
    /// No image is wider or higher; a file that claims to be is refused.
    static constexpr int kMaxSide = 8192;

    Image() = default;
    Image(int width, int height, Color fill = kClear);

    /// Reads a PNG or a JPEG. None if the bytes are neither, are damaged, or hold a side longer than `maxSide`.
    static std::optional<Image> Decode(std::string_view bytes, int maxSide = kMaxSide);
    /// Both give no bytes for an empty image.
    std::string EncodePng(Channels channels = Channels::Rgba) const;
    std::string EncodeJpeg(int quality = 75) const;

    int Width() const { return size.x; }
    int Height() const { return size.y; }
    Int2 Size() const { return size; }
    bool IsEmpty() const { return pixels.empty(); }

    /// Reading outside gives the nearest edge pixel; writing outside does nothing.
    Pixel GetBytes(int x, int y) const;
    void SetBytes(int x, int y, Pixel pixel);
    Color GetPixel(int x, int y) const { return GetBytes(x, y).ToColor(); }
    void SetPixel(int x, int y, Color color) { SetBytes(x, y, Pixel::From(color)); }

    /// Row after row, without gaps.
    std::span<const Pixel> Pixels() const { return pixels; }
    std::span<Pixel> Pixels() { return pixels; }

    /// Replaces the pixels from `corner` rightwards and upwards.
    void Paste(const Image& other, Int2 corner);

    bool operator==(const Image&) const = default;

private:
    static std::optional<Image> DecodePng(std::string_view bytes, int maxSide);
    static std::optional<Image> DecodeJpeg(std::string_view bytes, int maxSide);

    Int2 size;
    std::vector<Pixel> pixels;
};

}  // namespace Engine
