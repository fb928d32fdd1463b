/*
 * Stores pictures as rows of bytes and picks a decoder by a file's first bytes. Reads and writes
 * go through bounds handling, which `Paste` relies on to crop.
 */
#include "engine/image/image.h"

namespace Engine {

Pixel Pixel::From(Color color) {
    // Clamping comes first, as a value beyond a byte's range can't be converted to one.
    const auto toByte = [](float channel) { return static_cast<uint8_t>(Round(Clamp01(channel) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

Color Pixel::ToColor() const {
    return Color::From(Vec4(r, g, b, a) / 255.0f);
}

// The pixel count is taken from the clamped size, which works because `size` is declared before
// `pixels`.
Image::Image(int width, int height, Color fill)
    : size(Clamp(width, 0, kMaxSide), Clamp(height, 0, kMaxSide)),
      pixels(static_cast<size_t>(size.x) * size.y, Pixel::From(fill)) {}

std::optional<Image> Image::Decode(std::string_view bytes, int maxSide) {
    maxSide = std::min(maxSide, kMaxSide);
    if (bytes.starts_with("\x89PNG")) return DecodePng(bytes, maxSide);
    if (bytes.starts_with("\xff\xd8")) return DecodeJpeg(bytes, maxSide);
    return std::nullopt;
}

Pixel Image::GetBytes(int x, int y) const {
    // An empty image has no edge pixel to fall back on.
    if (IsEmpty()) return Pixel::From(kClear);
    return pixels[Clamp(y, 0, size.y - 1) * size.x + Clamp(x, 0, size.x - 1)];
}

void Image::SetBytes(int x, int y, Pixel pixel) {
    if (x >= 0 && x < size.x && y >= 0 && y < size.y) pixels[y * size.x + x] = pixel;
}

void Image::Paste(const Image& other, Int2 corner) {
    for (int y = 0; y < other.Height(); ++y) {
        for (int x = 0; x < other.Width(); ++x) SetBytes(corner.x + x, corner.y + y, other.GetBytes(x, y));
    }
}

}  // namespace Engine
