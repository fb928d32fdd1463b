/*
 * Bakes one-file picture recipes in memory and checks the pixels of the PNG that comes out. Baked
 * carries a text through a Job and decodes the result, and the tests then read single pixels or
 * compare distant ones. Rows count from the bottom, so a low y is near the lower edge.
 */
#include <gmock/gmock.h>
#include <sanitizer/lsan_interface.h>

#include "bake/recipe.h"
#include "engine/image/image.h"

namespace Bake {
namespace {

Image Baked(const std::string& fileName, const std::string& text) {
    const Sources sources{{{fileName, {fileName, text}}}};
    Job job(sources, fileName);
    Recipe::For(fileName)->bake(job);
    return Image::Decode(job.Outputs().at("textures/Picture.png")).value();
}

TEST(Textures, LayersStackFromTheBottomLeftAndShapesWrapWhenThePictureTiles) {
    // In pixels the box is centred on (0, 5) with sides of 10, so it covers x from -5 to 5 and
    // shows again from 15 to 20. Red 255 times 128/255 gives 128, and the disc around (2, 2) then
    // cuts a hole.
    const Image image = Baked("Picture.texture", R"(size: 20 tiles: true
        box { at: [0 0.25] size: 0.5 color: #ff0000 }
        fill { color: #800000 mode: Multiply }
        disc { at: [0.1 0.1] radius: 0.08 mode: Erase })");

    EXPECT_EQ(image.GetBytes(2, 7), (Pixel{128, 0, 0, 255}));
    EXPECT_EQ(image.GetBytes(18, 7), (Pixel{128, 0, 0, 255}));
    EXPECT_EQ(image.GetBytes(2, 15).a, 0);
    EXPECT_EQ(image.GetBytes(2, 2).a, 0);
}

TEST(Textures, NoiseAndCracksHaveNoSeam) {
    for (const std::string layer : {"noise { cells: 3 }", "cracks { width: 0.9 warp { amount: 0.03 } }"}) {
        const Image image = Baked("Picture.texture", "size: 256 " + layer);
        const auto jump = [&](Int2 a, Int2 b) {
            return std::abs(image.GetPixel(a.x, a.y).a - image.GetPixel(b.x, b.y).a);
        };
        float acrossSeam = 0, acrossPicture = 0;
        // Columns 0 and 255 touch when the picture repeats, so they must nearly match. Column 100
        // must differ, or a flat picture would pass too.
        for (int i = 0; i < 256; ++i) {
            acrossSeam = std::max({acrossSeam, jump({0, i}, {255, i}), jump({i, 0}, {i, 255})});
            acrossPicture = std::max(acrossPicture, jump({0, i}, {100, i}));
        }
        EXPECT_LT(acrossSeam, 0.1f) << layer;
        EXPECT_GT(acrossPicture, 0.25f) << layer;
    }
}

TEST(Textures, AnSvgKeepsItsSizeAndItsTopOrIsRefused) {
    const Image image =
        Baked("Picture.svg", R"(<svg width="6" height="8"><rect width="6" height="4" fill="#ff8000"/></svg>)");

    EXPECT_EQ(image.Size(), Int2(6, 8));
    EXPECT_EQ(image.GetBytes(3, 6), (Pixel{255, 128, 0, 255}));
    EXPECT_EQ(image.GetBytes(3, 1).a, 0);

#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler notOurLeak;  // SDL_image never frees a drawing that it refuses.
#endif
    EXPECT_THROW(Baked("Picture.svg", "no drawing"), Mistake);
}

}  // namespace
}  // namespace Bake
