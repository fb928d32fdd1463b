/*
 * Checks that one event system keeps control of focus when a scene is loaded on top, and that
 * fades and cutout figures go on while game time stands still.
 */
#include "engine/animation/cutout_animation.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/event_system.h"
#include "game/ui/canvas_fader.h"
#include "game/ui/cutout_animation_interface.h"
#include "game/ui/master_event_system.h"
#include "support/world_test.h"

namespace Tarnwick {
namespace {

using MenuHelpersTest = WorldTest;

TEST_F(MenuHelpersTest, ASceneThatBringsAnEventSystemLosesItAndGetsItsFocusAtTheFramesEnd) {
    LoadSceneText("/Input { EventSystem {}  MasterEventSystem {} }");
    DefineScene("Page", "/Stray { EventSystem {} }  /Page { EventRelayHelper { focusOnEnable: First }  /First {} }");
    Scenes().Load("Page", LoadMode::Additive);
    RunFrames(5);
    const Ref<MasterEventSystem> master = MasterEventSystem::Instance();
    EXPECT_THAT(FindAll<EventSystem>(), testing::ElementsAre(master->GetEventSystem()));
    EXPECT_TRUE(EventSystem::LetsInputThrough());

    // Clearing the selection gives First, the page's focusOnEnable, at once. Choosing Page instead
    // leaves nothing selected until a frame has run, so code that reads the selection straight
    // after a choice gets null.
    master->SetSelected({});
    EXPECT_EQ(master->GetCurrentSelection(), Object("First"));
    master->SetSelected(Object("Page"));
    EXPECT_FALSE(master->GetCurrentSelection());
    RunFrames();
    EXPECT_EQ(master->GetCurrentSelection(), Object("Page"));
}

TEST_F(MenuHelpersTest, FadesAndFiguresGoOnInAPause) {
    LoadSceneText(R"(
        /Page { CanvasGroup {}  CanvasFader { fadeInDelay: 1 } }
        /Figure { scale: 2
            CutoutAnimation { graph { clips { Bow { length: 1 }  Wave { length: 1  events: [[0.5 Cue]] } } } }
            CutoutAnimationInterface { unscaledTime: true
                cutoutEvents: [{ eventName: Cue  onEvent: [{ target: Page  call: FadeIn }] }] } })");
    Time().SetScale(0);
    // Wave replaces Bow at once, and the figure stays at scale 0 until a frame has run. The cue
    // comes at 0.5 seconds and the fader waits 1 more, so the fade starts at 1.5: nothing shows at
    // 1.4, and about half at 1.75.
    for (const char* clip : {"Bow", "Wave"}) On<CutoutAnimationInterface>("Figure")->PlayAnimation(clip);
    EXPECT_EQ(Object("Figure")->LocalScale(), Vec3(0));
    RunSeconds(1.4f);
    EXPECT_EQ(Object("Figure")->LocalScale(), Vec3(2));
    EXPECT_EQ(On<CanvasGroup>("Page")->alpha, 0);
    RunSeconds(0.35f);
    EXPECT_NEAR(On<CanvasGroup>("Page")->alpha, 0.5f, 0.1f);
}

}  // namespace
}  // namespace Tarnwick
