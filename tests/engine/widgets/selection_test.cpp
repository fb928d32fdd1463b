/*
 * Drives menu selection with simulated sticks, buttons and a pointer, then checks which control is
 * selected and what it was told. One fixture loads a menu of four stacked rows and a side page and
 * attaches recorders: `notices` for selection events, `values` for the slider and `clicks` for the
 * Play button. The tests feed input through helpers that also run frames, so the input has been
 * handled by the time a result is checked.
 */
#include "engine/widgets/selection.h"

#include "engine/render/graphics.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vec2 kLeftward{-1, 0}, kRightward{1, 0}, kUpward{0, 1}, kDownward{0, -1};

// Records events in the order they arrive, with the object's name, so that one shared list shows
// how those of several controls interleave.
class NoticeTaker : public Component, public SelectionListener {
public:
    // Must be set as soon as the component is added, since the handlers use it without a check.
    std::vector<std::string>* notices = nullptr;

    void OnSelect() override { notices->push_back("select " + Name()); }
    void OnDeselect() override { notices->push_back("deselect " + Name()); }
    void OnSubmit() override { notices->push_back("submit " + Name()); }
    void OnCancel() override { notices->push_back("cancel " + Name()); }
};

class SelectionTest : public WorldTest {
protected:
    SelectionTest() {
        Graphics().SetStandInSize({1920, 1080});
        // The four rows of height 100 are centred as a block of 400, so their middles lie 150, 50,
        // -50 and -150 from the middle of the screen. The pointer tests aim at these heights.
        LoadSceneText(R"(
            /Menu { Canvas {}  EventSystem {}
                /Page { Widget { stack: Column }  CanvasGroup {}
                    /Play { Widget { size: [300 100] }  Button { navigation { up: Quit } } }
                    /Volume { Widget { size: [400 100] }
                        Slider { value: 0.7  handle: Handle  onValueChanged: [{ target: Dimmed  call: SetAlpha }] }
                        /Handle { Widget { size: 10  pivot: Center } } }
                    /Rumble { Widget { size: [300 100]  anchor: Left }
                        Toggle { onValueChanged: [{ target: Lamp  call: SetActive }] } }
                    /Quit { Widget { size: [300 100] }  Button { navigation { up: Rumble  automatic: false } } } }
                /Side { CanvasGroup {}  /Help { Widget { size: 100  anchor: Right }  Button {} } } }
            /Dimmed { CanvasGroup {} }
            /Lamp { active: false })");
        // Rumble and Help get no recorder, so a move to them shows in the selection but not in
        // `notices`.
        for (const char* name : {"Play", "Volume", "Quit"}) Object(name)->Add<NoticeTaker>()->notices = &notices;
        On<Slider>("Volume")->onValueChanged.Subscribe(this, [this](float value) { values.push_back(value); });
        On<Button>("Play")->onClick.Subscribe(this, [this] { ++clicks; });
        // With scaled time stopped, as in a paused game, every test also proves that input and
        // stick repeats don't depend on it.
        Time().SetScale(0);
    }

    // Centres the stick again afterwards, so that the next call counts as a new push and not as
    // one held on.
    void Push(Vec2 tilt, float seconds = kFrameTime, int player = 0) {
        SetStick(tilt, player);
        RunSeconds(seconds);
        SetStick({}, player);
        RunFrames();
    }
    // Selects `from` first, so each step stands alone; getting the same name back means that the
    // push found nowhere to go.
    std::string Step(const char* from, Vec2 tilt) {
        Selection().Select(Object(from));
        Push(tilt);
        return Selection().Selected()->name;
    }
    // Sets place and button together for one update: a click takes a pressed call and a released
    // one, and a drag is a second pressed call elsewhere.
    void Point(Vec2 fromMiddle, bool pressed) {
        Input().SetPointerPosition(Vec2(960, 540) + fromMiddle);
        Input().SetPointerButton(pressed);
        RunFrames();
    }

    std::vector<std::string> notices;
    std::vector<float> values;
    int clicks = 0;
};

TEST_F(SelectionTest, AnyPlayersButtonsReachTheSelectedObjectAloneWhileTimeStandsStill) {
    Selection().Select(Object("Play"));
    Tap("Submit", 2);
    // The move to Volume tells the old control of its loss before the new one of its gain.
    Push(kDownward, kFrameTime, 3);
    Tap("Cancel", 1);
    Selection().Select(nullptr);
    Tap("Submit");
    EXPECT_THAT(notices, ElementsAre("select Play", "submit Play", "deselect Play", "select Volume", "cancel Volume",
                                     "deselect Volume"));
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectionTest, TheStickFollowsLinksOrFindsTheNearestControlThatCanBeUsed) {
    EXPECT_EQ(Step("Play", kUpward), "Quit");
    EXPECT_EQ(Step("Volume", kDownward), "Rumble");
    EXPECT_EQ(Step("Rumble", kRightward), "Help") << "not the rows whose middles lie a little to the right";
    EXPECT_EQ(Step("Play", kLeftward), "Play");
    // Quit has no link to the right, and `automatic: false` rules out the search that led from
    // Rumble to Help.
    EXPECT_EQ(Step("Quit", kRightward), "Quit");

    // A group with alpha 0 takes Help out of the search, which leaves Rumble with no neighbour on
    // the right.
    On<CanvasGroup>("Side")->alpha = 0;
    EXPECT_EQ(Step("Rumble", kRightward), "Rumble");
    // Play links up to Quit, which can't be used now, so Quit's own `up` link leads on to Rumble.
    On<Button>("Quit")->interactable = false;
    EXPECT_EQ(Step("Play", kUpward), "Rumble") << "the link is passed on";
}

TEST_F(SelectionTest, ALockedPageASwitchedOffSystemAndADestroyedControlDoNothing) {
    Selection().Select(Object("Play"));
    // Each obstacle is lifted before the next is set up, so every Submit meets just one of them.
    On<CanvasGroup>("Page")->interactable = false;
    Tap("Submit");
    On<CanvasGroup>("Page")->interactable = true;
    On<EventSystem>("Menu")->SetEnabled(false);
    Tap("Submit");
    On<EventSystem>("Menu")->SetEnabled(true);
    Object("Play")->Destroy();
    RunFrames();
    Tap("Submit");
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Selection().Selected(), nullptr);
}

TEST_F(SelectionTest, ThePressAndTheStickThatOpenAMenuDoNothingInIt) {
    Input().Player(0)->onInput.Subscribe(this, [](const InputEvent& event) {
        if (event.action == "Start" && event.button.Down()) Selection().Select(Object("Play"));
    });
    // The stick is down before Start selects Play and stays down. If it counted as a new push, the
    // selection would go on to Volume and add notices.
    SetStick(kDownward);
    RunFrames();
    Press("Start");
    Hold("Submit", 1);
    EXPECT_THAT(notices, ElementsAre("select Play"));
    Tap("Submit");
    EXPECT_EQ(clicks, 1);
}

TEST_F(SelectionTest, AHeldStickRepeatsAndASliderTellsOnlyOfChanges) {
    Selection().Select(Object("Volume"));
    // Too short for a repeat, so the slider takes one step of 0.1, from 0.7 to 0.8.
    Push(kRightward, 0.3f);
    EXPECT_THAT(values, ElementsAre(0.8f));
    EXPECT_EQ(On<CanvasGroup>("Dimmed")->alpha, 0.8f);
    // Long enough to repeat: 0.9, then 1, where further steps change nothing and so go unreported.
    Push(kRightward, 2);
    // 7 is clamped to 1, the value it already has, so nothing is told. The lower maximum then
    // pulls the value down to 0.5, which is.
    On<Slider>("Volume")->SetValue(7);
    On<Slider>("Volume")->SetMaxValue(0.5f);
    EXPECT_THAT(values, ElementsAre(0.8f, 0.9f, 1, 0.5f));
}

TEST_F(SelectionTest, ADownwardSliderOfWholeNumbersCountsUpAndLetsGoSideways) {
    const Ref<Slider> slider = On<Slider>("Volume");
    slider->direction = MoveDirection::Down;
    slider->wholeNumbers = true;
    // Whole numbers turn 0.7 into 1, the first value told; the push along the slider's direction
    // then makes it 2.
    slider->SetMaxValue(4);
    EXPECT_EQ(Step("Volume", kDownward), "Volume");
    EXPECT_THAT(values, ElementsAre(1, 2));
    EXPECT_EQ(Step("Volume", kRightward), "Help");
}

TEST_F(SelectionTest, ThePointerSelectsClicksAndDragsUnlessItIsSwitchedOff) {
    Selection().Select(Object("Quit"));
    Point({0, 150}, false);
    EXPECT_TRUE(On<Button>("Play")->IsSelected());
    Point({0, 150}, true);
    // Play reaches only 150 to each side of the middle, so 500 is well outside it.
    Point({500, 150}, false);
    EXPECT_EQ(clicks, 0) << "it was let go elsewhere";

    Point({0, -50}, true);
    Point({0, -50}, false);
    EXPECT_TRUE(Object("Lamp")->IsActive());
    // Volume spans -200 to 200, so -100 is a quarter of the way along: 0.25. The drag then leaves
    // the row with the button held, and the slider still follows it, clamped to 1.
    Point({-100, 50}, true);
    Point({900, -150}, true);
    Point({900, -150}, false);
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(0.25f, 1e-4f), 1));

    notices.clear();
    Selection().SetPointerEnabled(false);
    Point({0, 150}, true);
    Point({0, 150}, false);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(SelectionTest, AWindowThatChangesItsSizeUnderAPointerAtRestKeepsTheSelection) {
    Point({500, 150}, false);
    Selection().Select(Object("Quit"));
    RunFrames();
    // Half the size, and the news that the pointer, which stayed put on the screen, is now over "Play".
    Graphics().SetStandInSize({960, 540});
    RunFrames();
    Input().SetPointerPosition(Vec2(480, 270) + Vec2(0, 75));
    RunFrames(2);
    EXPECT_TRUE(On<Button>("Quit")->IsSelected());

    RunFrames(30);
    // Play now covers heights 50 to 100, so the pointer was over it already: moving selects it,
    // not entering.
    Input().SetPointerPosition(Vec2(480, 270) + Vec2(0, 80));
    RunFrames();
    EXPECT_TRUE(On<Button>("Play")->IsSelected()) << "a move of its own is followed again";
    Graphics().SetStandInSize({1920, 1080});
}

}  // namespace
}  // namespace Engine
