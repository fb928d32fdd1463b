/*
 * Converts between PNG bytes and an image through libpng's simplified API. A failed decode gives
 * no value, a failed encode an empty string. In memory the bottom row is the first, in both
 * directions.
 */
#include <png.h>

#include "engine/base/finally.h"
#include "engine/image/image.h"

// A negative row stride tells libpng that the bottom row comes first.
namespace Engine {

std::optional<Image> Image::DecodePng(std::string_view bytes, int maxSide) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const Finally release([&] { png_image_free(&png); });
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    // Checked before the pixels are allocated, so that a small file with a huge declared size
    // costs no memory.
    if (std::max(png.width, png.height) > static_cast<png_uint_32>(maxSide)) return std::nullopt;

    // Set after the header is read, because that fills the struct with the file's own format and
    // flags.
    png.format = PNG_FORMAT_RGBA;
    png.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), -4 * image.Width(), nullptr)) return std::nullopt;
    return image;
}

std::string Image::EncodePng(Channels channels) const {
    if (IsEmpty()) return {};
    const bool hasAlpha = channels == Channels::Rgba;
    std::vector<uint8_t> samples;
    samples.reserve(pixels.size() * sizeof(Pixel));
    for (const Pixel pixel : pixels) {
        for (const uint8_t sample : {pixel.r, pixel.g, pixel.b}) samples.push_back(sample);
        if (hasAlpha) samples.push_back(pixel.a);
    }

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size.x),
                  .height = static_cast<png_uint_32>(size.y),
                  .format = hasAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB};
    // An upper bound at first; the write replaces it with the size used, to which the string is
    // then cut.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    // Counted in samples, with no padding: an RGB row of 5 pixels gives -15.
    const int stride = -size.x * (hasAlpha ? 4 : 3);
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, samples.data(), stride, nullptr)) return {};
    bytes.resize(length);
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace Engine
