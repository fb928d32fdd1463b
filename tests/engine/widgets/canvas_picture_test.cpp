/*
 * Draws canvases into a small window and judges them by the captured pixels: fills, borders, draw
 * order, clipping, fading, canvases in the world, text and the developer overlay. Seen and
 * BrightPixels capture anew when called, so a test changes a component and looks again without
 * running a frame. Frames run only where time itself is tested. Viewport places go from 0 to 1,
 * with y counted from the bottom.
 */
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/overlay.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"
#include "support/picture_test.h"

namespace Engine {
namespace {

const Vec3 kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kDark{0, 0, 0};
constexpr float kTolerance = 0.03f;

class CanvasPictureTest : public PictureTest {
protected:
    // The window has the shape of the 1920 by 1080 canvas at a sixth of its size, so 6 canvas
    // units cover one pixel.
    CanvasPictureTest() : PictureTest({320, 180}) {}

    Vec3 Seen(Vec2 viewport) { return ColorAt(window->Capture(), viewport); }

    std::vector<Int2> BrightPixels() {
        const Image picture = window->Capture();
        std::vector<Int2> bright;
        // Columns form the outer loop, so the list runs from left to right; the test of revealed
        // letters depends on that order.
        for (int x = 0; x < picture.Width(); ++x) {
            for (int y = 0; y < picture.Height(); ++y) {
                if (picture.GetPixel(x, y).r > 0.5f) bright.emplace_back(x, y);
            }
        }
        return bright;
    }
};

TEST_F(CanvasPictureTest, FillsGrowFromTheirSide) {
    LoadSceneText("/Hud { Canvas {}  /Bar { Picture { stretch: Both  color: #ff0000  fillAmount: 0.3 } } }");
    // The points lie 0.02 to either side of the edge, as with 0.28 and 0.32 for a fill of 0.3 from
    // the left.
    const struct {
        Picture::Fill fill;
        Vec2 filled, empty;
    } cases[] = {{Picture::Fill::FromLeft, {0.28f, 0.9f}, {0.32f, 0.9f}},
                 {Picture::Fill::FromRight, {0.72f, 0.1f}, {0.68f, 0.1f}},
                 {Picture::Fill::FromBottom, {0.9f, 0.28f}, {0.9f, 0.32f}},
                 {Picture::Fill::FromTop, {0.1f, 0.72f}, {0.1f, 0.68f}},
                 {Picture::Fill::Radial, {0.98f, 0.4f}, {0.98f, 0.3f}},
                 {Picture::Fill::Radial, {0.98f, 0.98f}, {0.48f, 0.98f}}};
    for (const auto& each : cases) {
        On<Picture>("Bar")->fill = each.fill;
        EXPECT_EQ(Seen(each.filled), kRed);
        EXPECT_EQ(Seen(each.empty), kDark);
    }
}

TEST_F(CanvasPictureTest, ABorderKeepsItsWidthWhileTheMiddleStretches) {
    // The border of 96 units covers 16 pixels, and 96 times 0.1667 is also the 16 texels of the
    // red frame. The point at 0.04 is 13 pixels in and red; 0.1 is 32 pixels in and green, where
    // plain stretching would still show red.
    LoadSceneText("/Hud { Canvas {}  /Panel { Picture { stretch: Both  border: 96  density: 0.1667 } } }");
    Image framed(48, 48, {1, 0, 0});
    framed.Paste(Image(16, 16, {0, 1, 0}), {16, 16});
    On<Picture>("Panel")->texture = Asset<Texture>::Make(framed);
    EXPECT_EQ(Seen({0.04f, 0.5f}), kRed);
    EXPECT_EQ(Seen({0.1f, 0.85f}), kGreen);
    // The border and the middle must go out together in one draw call.
    EXPECT_EQ(window->DrawCalls(), 1);
}

TEST_F(CanvasPictureTest, OrderClipsAndFadesDecideWhatShows) {
    LoadSceneText(R"(
        /Front { Canvas { order: 1 }  CanvasGroup {}
            /Window { Widget { size: [480 1080]  anchor: Left  clips: true }  CanvasGroup {}
                /Card { Picture { size: 4000  color: #0000ff } } } }
        /Back { Canvas {}
            /First { Picture { stretch: Both  color: #00ff00 } }
            /Second { Picture { stretch: Both  color: #ff0000 } } })");
    // The clipping window is 480 of 1920 units wide, a quarter, so the huge card shows at 0.2 but
    // not at 0.3. There the red sibling covers the green one, as it comes later.
    EXPECT_EQ(Seen({0.2f, 0.5f}), kBlue);
    EXPECT_EQ(Seen({0.3f, 0.5f}), kRed);

    Time().SetScale(0);
    On<CanvasGroup>("Window")->alpha = 0.5f;
    On<CanvasGroup>("Front")->FadeTo(0, 0.2f);
    RunSeconds(0.1f);
    // Halfway through its fade the outer group is at 0.5, and with the inner 0.5 that leaves 0.25
    // of the blue. The clock is stopped, so the fade must follow real time.
    EXPECT_THAT(Seen({0.2f, 0.5f}), IsNear(Lerp(kRed, kBlue, 0.25f), kTolerance));
}

TEST_F(CanvasPictureTest, AWorldCanvasFacesTheCameraAndIsHiddenOnlyIfOccluded) {
    LoadSceneText(R"(
        /View { position: [0 0 -10]  Camera { background: #000000 } }
        /Wall { position: [2 0 -1]  MeshRenderer { mesh: Cube } }
        /Prompt { position: [2 0 0]  rotation: [0 90 0]  Canvas { space: World  facesCamera: true }
            /Card { Picture { size: [300 50]  color: #00ff00 } } }
        /Sign { position: [2 0 0]  active: false  Canvas { space: World  occluded: true }
            /Card { Picture { size: [300 50]  color: #0000ff } } })");
    // The wall stands between the camera and this point, yet the prompt shows through, as it does
    // not ask to be occluded. Its rotation would turn it edge-on if it did not face the camera.
    EXPECT_EQ(ColorSeenAt({2.2f, 0, 0}), kGreen);
    EXPECT_EQ(ColorSeenAt({0.7f, 0, 0}), kGreen);
    // The card's middle is at x = 2 and its left edge falls between 0.3 and 0.7, as 300 units make
    // about three in the world.
    EXPECT_THAT(ColorSeenAt({0.3f, 0, 0}), IsNear(kDark, kTolerance));

    Object("Prompt")->SetActive(false);
    Object("Sign")->SetActive(true);
    EXPECT_THAT(ColorSeenAt({0.8f, 0, 0}), IsNear(kBlue, 0.3f));
    // The line of sight to this point crosses the wall's front at x of about 1.87, inside its span
    // of 1.5 to 2.5; the one to 0.8 passes clear of it.
    EXPECT_THAT(ColorSeenAt({2.2f, 0, 0}), testing::Not(IsNear(kBlue, 0.3f)));
}

TEST_F(CanvasPictureTest, RevealedLettersStandWhereTheyWillStay) {
    LoadSceneText(R"(/Hud { Canvas {}  /Line { TextLabel { text: "H… H"  fontSize: 400  color: #ffffff } } })");
    const std::vector<Int2> whole = BrightPixels();
    std::vector<size_t> counts;
    for (int characters = 0; characters <= 4; ++characters) {
        On<TextLabel>("Line")->visibleCharacters = characters;
        const std::vector<Int2> shown = BrightPixels();
        // Must stop the test here, because std::equal below reads as many elements of whole as
        // shown has.
        ASSERT_LE(shown.size(), whole.size());
        // With the pixels in order from left to right, the letters shown so far must be an exact
        // beginning of the full line. Centring the visible part anew would shift them and break
        // this.
        EXPECT_TRUE(std::equal(shown.begin(), shown.end(), whole.begin()));
        counts.push_back(shown.size());
    }
    // The third character is the space and adds no pixels. The ellipsis counts as one character
    // although it takes three bytes.
    EXPECT_THAT(counts, testing::ElementsAre(0, testing::Gt(0), testing::Gt(counts[1]), counts[2], whole.size()));
}

TEST_F(CanvasPictureTest, TheDeveloperOverlayLastsOneFrame) {
    Overlay().AddLine("Kill all", true);
    EXPECT_FALSE(BrightPixels().empty());
    // A line is drawn for the frame it was added in, so a lasting one has to be added again.
    RunFrames();
    EXPECT_TRUE(BrightPixels().empty());
}

}  // namespace
}  // namespace Engine
