/*
 * Encodes small pictures and decodes them again, as PNG exactly and as JPEG roughly, and checks
 * that incomplete or oversized files give no image. Row 0 is the lowest.
 */
#include "engine/image/image.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

/// Red below, half-clear blue above.
Image TwoBands() {
    Image image(33, 32, {1, 0, 0, 1});
    // The pasted picture is larger than what is left; only rows 16 to 31 are covered and the rest
    // is cut off.
    image.Paste(Image(40, 40, {0, 0, 1, 0.5f}), {0, 16});
    return image;
}

TEST(Image, PngKeepsEveryByteAndRgbDropsOnlyTheOpacity) {
    Image image = TwoBands();
    image.SetPixel(3, 1, {0.07f, 0.02f, 0, 1});
    EXPECT_EQ(Image::Decode(image.EncodePng()), image);

    const auto opaque = Image::Decode(image.EncodePng(Channels::Rgb));
    ASSERT_TRUE(opaque);
    // 0.07 * 255 = 17.85 becomes 18, and 0.02 * 255 = 5.1 becomes 5.
    EXPECT_EQ(opaque->GetBytes(3, 1), (Pixel{18, 5, 0, 255}));
    // A place outside the picture gives the nearest edge pixel.
    EXPECT_EQ(opaque->GetBytes(99, 99), (Pixel{0, 0, 255, 255}));
}

TEST(Image, JpegComesBackTheRightWayUp) {
    const auto decoded = Image::Decode(TwoBands().EncodeJpeg());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->Size(), Int2(33, 32));
    EXPECT_GT(decoded->GetPixel(5, 2).r, 0.9f);
    EXPECT_GT(decoded->GetPixel(5, 29).b, 0.9f);
}

TEST(Image, RefusesFilesThatAreCutShortOrTooLarge) {
    for (const std::string& file : {TwoBands().EncodePng(), TwoBands().EncodeJpeg()}) {
        // The limit of 32 is one less than the width.
        EXPECT_FALSE(Image::Decode(file, 32));
        for (const size_t length : {size_t(0), size_t(5), file.size() / 2, file.size() - 24}) {
            EXPECT_FALSE(Image::Decode(file.substr(0, length))) << length;
        }
    }
}

}  // namespace
}  // namespace Engine
