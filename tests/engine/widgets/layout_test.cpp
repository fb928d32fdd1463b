/*
 * Checks the arithmetic of widget layout: anchors, pivots, stacks and text wrapping, with sizes
 * and places in canvas units measured from the canvas middle, y upward. Layout is asked for
 * directly after a change, with no frame between, so these tests set a field and read the result
 * at once. One test holds the two ways of placing a child against each other, and the last covers
 * the text decoding on its own.
 */
#include "engine/widgets/layout.h"

#include "engine/base/text.h"
#include "engine/render/graphics.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/text_label.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using LayoutTest = WorldTest;

TEST_F(LayoutTest, AnchorsHoldToTheEdgesOfEveryWindow) {
    LoadSceneText(R"(/Hud { Canvas {}
        /Coins { position: [-5 0 0]  Widget { anchor: TopRight  size: [200 100]  margin: [40 20] } }
        /Group { /Bar { Widget { anchor: Bottom  stretch: Width  size: [0 60]  margin: 10 } } } })");
    // The canvas keeps at least 1920 by 1080 units and grows along the side where the window has
    // more room: 4:3 gives 1440 in height, and 2520 by 1080 gives more width.
    const std::pair<Int2, Vec2> cases[] = {
        {{1280, 720}, {1920, 1080}}, {{1024, 768}, {1920, 1440}}, {{2520, 1080}, {2520, 1080}}};
    for (const auto& [window, canvas] : cases) {
        Graphics().SetStandInSize(window);
        EXPECT_THAT(On<Canvas>("Hud")->Size(), IsNear(canvas, 0.01f));
        // From the right edge: margin 40, half the width 100 and the offset 5 make 145. From the
        // top: margin 20 and half the height 50 make 70.
        EXPECT_THAT(On<Widget>("Coins")->CanvasPosition(), IsNear(canvas / 2.0f - Vec2(145, 70), 0.01f));
        EXPECT_THAT(On<Widget>("Bar")->Size(), IsNear(Vec2(canvas.x - 20, 60), 0.01f));
        // Margin 10 and half of 60 put the middle 40 above the bottom edge. Group has no widget,
        // so Bar is laid out against the canvas.
        EXPECT_THAT(On<Widget>("Bar")->CanvasPosition(), IsNear(Vec2(0, 40 - canvas.y / 2), 0.01f));
    }
}

TEST_F(LayoutTest, AnObjectTurnsAndScalesAboutItsPivotAndCanStillBePlaced) {
    LoadSceneText(R"(/Hud { Canvas {}
        /Arm { rotation: [0 0 90]  scale: 2  Widget { size: [100 20]  pivot: Left }
            /Hand { Widget { size: 10  anchor: Right  pivot: Center } } } })");
    const Ref<Widget> hand = On<Widget>("Hand");
    // The hand sits at the arm's right end, 100 units from the pivot; doubled and turned a
    // quarter, that becomes 200 straight up.
    EXPECT_THAT(hand->CanvasPosition(), IsNear(Vec2(0, 200), 0.01f));
    // Setting the place has to undo the arm's turn and scale to find the local position.
    hand->SetCanvasPosition({30, -40});
    EXPECT_THAT(hand->CanvasPosition(), IsNear(Vec2(30, -40), 0.01f));
}

TEST_F(LayoutTest, AStackFitsItsActiveChildrenAndSharesOutWhatIsLeft) {
    LoadSceneText(R"(/Hud { Canvas {}
        /Row { Widget { stack: Row  spacing: 10  padding: [20 5] }
            /Icon { Widget { size: 50 } }
            /Hidden { active: false  Widget { size: 500 } }
            /Badge { Widget { size: 500  floats: true } }
            /Rest { Widget { size: [100 20]  stretch: Width  anchor: Top } } } })");
    // 20 + 50 + 10 + 100 + 20 = 200 wide and 50 + 2 * 5 = 60 high. The hidden and the floating
    // child take no room and no spacing.
    EXPECT_EQ(On<Widget>("Row")->Size(), Vec2(200, 60));
    // The row starts at -100, so Rest spans -20 to 80 with its middle at 30. Held to the top
    // inside the padding, its middle is at 30 - 5 - 10 = 15.
    EXPECT_EQ(On<Widget>("Rest")->CanvasPosition(), Vec2(30, 15));
    On<Widget>("Row")->size.x = 400;
    // What stretches takes what is left: 400 - 40 - 50 - 10 = 300.
    EXPECT_EQ(On<Widget>("Rest")->Size(), Vec2(300, 20));
    Object("Rest")->MakeFirstSibling();
    // Rest now spans -180 to 120, so after the spacing the icon spans 130 to 180.
    EXPECT_EQ(On<Widget>("Icon")->CanvasPosition(), Vec2(155, 0));
}

// What is asked of one object must match what is drawn, which places all the children together.
TEST_F(LayoutTest, OneChildIsPlacedAsAllItsSiblingsAre) {
    LoadSceneText(R"(/Hud { Canvas {}
        /Row { position: [7 -3 0]  Widget { stack: Row  spacing: 10  padding: [20 5]  anchor: Left }
            /Icon { Widget { size: 50  margin: 4 } }
            /Hidden { active: false  Widget { size: 500 } }
            /Badge { Widget { size: 30  floats: true  anchor: TopRight } }
            /Bare { position: [1 2 0] }
            /Rest { Widget { size: [100 20]  stretch: Width  anchor: Top } }
            /Word { TextLabel { text: "dig"  fontSize: 30 } } } })");
    const Layout::Place row = Layout::PlaceOf(*Object("Row"));
    // The row mixes the cases that could drift apart: a margin, an inactive child, a floating one,
    // one with no widget, one that stretches and one sized by its text. The values must be equal
    // and not merely near.
    for (const Layout::Place& child : Layout::PlaceChildren(row)) {
        const Layout::Place alone = Layout::PlaceChild(row, *child.object);
        EXPECT_EQ(alone.widget, child.widget) << child.object->name;
        EXPECT_EQ(alone.size, child.size) << child.object->name;
        EXPECT_EQ(alone.toCanvas, child.toCanvas) << child.object->name;
    }
}

TEST_F(LayoutTest, TextWrapsBetweenWordsAndItsCardGrowsRoundIt) {
    LoadSceneText(R"(/Hud { Canvas {}  /Card { Widget { stack: Column  padding: 10 }
        /Text { TextLabel { text: "mind the roof"  fontSize: 40 } } } })");
    const Ref<TextLabel> label = On<TextLabel>("Text");
    const Vec2 oneLine = label->Size();
    EXPECT_EQ(label->LineCount(), 1);

    // One unit too narrow for the line, which forces a second one.
    label->maxWidth = oneLine.x - 1;
    const Vec2 wrapped = label->Size();
    EXPECT_EQ(label->LineCount(), 2);
    EXPECT_THAT(On<Widget>("Card")->Size(), IsNear(Vec2(wrapped.x, 2 * oneLine.y) + 20.0f, 0.01f));
    // Measures the label with line breaks set by hand and no width limit, then puts text and limit
    // back, so the size can be compared with what wrapping chose.
    const auto brokenAs = [&](const char* lines) {
        const std::string text = std::exchange(label->text, lines);
        const float width = std::exchange(label->maxWidth, 0.0f);
        const Vec2 size = label->Size();
        label->text = text;
        label->maxWidth = width;
        return size;
    };
    EXPECT_EQ(wrapped, brokenAs("mind\nthe roof")) << "a centred text evens out its lines";
    label->align = Anchor(0, 0.5f);
    EXPECT_EQ(label->Size(), brokenAs("mind the\nroof")) << "text set on the left fills each line in turn";
    label->align = Anchor();

    label->text = "mind the roof";
    // The box has the height of a single line and four fifths of the width needed, so wrapping
    // would overflow it.
    label->size = {oneLine.x * 0.8f, oneLine.y};
    EXPECT_EQ(label->LineCount(), 1) << "it shrinks where a second line has no room";
}

TEST(Utf8Test, BrokenBytesSpoilOnlyThemselves) {
    EXPECT_TRUE(DecodeUtf8("é…😀") == U"é…😀");
    // A stray continuation byte, a sequence cut off by the letter after it, a byte that UTF-8 does
    // not use and a lead byte at the very end become one replacement mark each. Both letters z
    // survive, so a broken sequence must not swallow what follows.
    EXPECT_TRUE(DecodeUtf8("\x80z\xe2\x80z\xff\xc3") == U"\ufffdz\ufffdz\ufffd\ufffd");
}

}  // namespace
}  // namespace Engine
