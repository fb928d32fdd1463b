/*
 * Drives the HUD through play and direct calls and reads back what a player would see: opacity,
 * text and position on the canvas. Hud() gives the tests the one GameUIManager, whose load screen,
 * coin counter, banner and bubbles change over time. For that reason many checks come in pairs on
 * either side of a delay, and the waits between them are part of what is tested. Several tests
 * interrupt a transition halfway to see that the later request wins.
 */
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"
#include "game/camera/follow_camera.h"
#include "game/core/skip_town.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/canvas_point.h"
#include "game/ui/game_ui_manager.h"
#include "game/ui/offscreen_indicator.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

class HudTest : public GameTest {
protected:
    static Ref<GameUIManager> Hud() { return GameUIManager::Instance(); }
    /// 0 for what is switched off.
    static float Opacity(Ref<SceneObject> object) { return object->IsActive() ? CanvasGroup::TintAt(*object).a : 0; }
    // Text counts as shown above 0.9 opacity, so a label that is switched off, faded or still
    // fading reads as "", just like an empty one.
    static std::string Shown(Ref<TextLabel> label) { return Opacity(&label->Object()) > 0.9f ? label->text : ""; }
};

TEST_F(HudTest, ALevelThatEverybodyHasLeftAsksForAJoinUntilSomebodyJoins) {
    Play({"....."});
    const Ref<SceneObject> hint = Hud()->Object().FindBelow("JoinHint");
    RunSeconds(2);
    EXPECT_EQ(Opacity(hint), 0);

    PlayerManager::Instance()->RemovePlayer(Player(0));
    // The hint is absent 0.8 seconds after the last player left and fully there after 1.6, which
    // brackets its delay together with its fade.
    RunSeconds(0.8f);
    EXPECT_EQ(Opacity(hint), 0) << "not at once: somebody may be about to join";
    RunSeconds(0.8f);
    EXPECT_EQ(Opacity(hint), 1);

    // With nobody in the level, the Action button makes player 0 join.
    Tap("Action");
    ASSERT_TRUE(Player(0));
    RunSeconds(0.5f);
    EXPECT_EQ(Opacity(hint), 0);
}

TEST_F(HudTest, TheLoadScreenCoversInTimeAndStaysLongerWithTheAutosaveNotice) {
    Launch();
    const Ref<SceneObject> screen = &Hud()->loadScreen->Object();
    // Stay is the time from HideLoadScreen until the screen is gone. With 3 it is still opaque
    // after 2.2 seconds, clear after 2.9 and inactive after 3.1; with 1 the same checks fall at
    // 0.2, 0.9 and 1.1.
    for (const auto& [mention, stay] : {std::pair{true, 3.0f}, {false, 1.0f}}) {
        // The |= cannot clear the flag, so the second pass, which expects no notice, also proves
        // that the first showing used it up. Swapping the two passes would lose that.
        Hud()->loadScreenMentionAutosave |= mention;
        Hud()->ShowLoadScreen();
        RunSeconds(Hud()->loadScreenTransitionDuration);
        EXPECT_EQ(Opacity(screen), 1);
        EXPECT_EQ(screen->FindBelow("Autosave")->IsActive(), mention);

        Hud()->HideLoadScreen();
        RunSeconds(stay - 0.8f);
        EXPECT_EQ(Opacity(screen), 1);
        RunSeconds(0.7f);
        EXPECT_EQ(Opacity(screen), 0);
        RunSeconds(0.2f);
        EXPECT_FALSE(screen->IsActive());
    }
}

TEST_F(HudTest, ASceneChangeThatBeginsWhileTheLoadScreenGoesAwayKeepsItUp) {
    Launch();
    const Ref<SceneObject> screen = &Hud()->loadScreen->Object();
    Hud()->loadScreenMentionAutosave = true;
    Hud()->ShowLoadScreen();
    RunSeconds(1);
    Hud()->HideLoadScreen();
    RunSeconds(2);
    // Two seconds into a stay of three, the screen is asked for again. The check comes four
    // seconds after the first hide, when that hide would long have finished had it not been
    // cancelled.
    Hud()->ShowLoadScreen();
    RunSeconds(2);
    EXPECT_EQ(Opacity(screen), 1);

    Hud()->HideLoadScreen();
    // The autosave notice no longer lengthens the stay, so a second and a half is enough here
    // where three seconds were needed before.
    RunSeconds(1.5f);
    EXPECT_FALSE(screen->IsActive());
}

TEST_F(HudTest, TheLoadScreenShownWhenAPlayerJoinsGoesAwayAgainAndOnlyOnce) {
    Play({"..."}, "scene { /Skip { SkipTown {} } }");
    // Lets the load screen of the level's own start go away first, so that the next showing can
    // only come from the join.
    RunSeconds(3);
    const Ref<SceneObject> screen = &Hud()->loadScreen->Object();
    ASSERT_FALSE(screen->IsActive());
    PlayerManager::Instance()->AddPlayer(1);
    RunFrames();
    EXPECT_TRUE(screen->IsActive());
    RunSeconds(3);
    EXPECT_FALSE(screen->IsActive());

    // A further join must not bring the screen back; a single frame is enough to tell, as it was
    // for the first join.
    PlayerManager::Instance()->AddPlayer(2);
    RunFrames();
    EXPECT_FALSE(screen->IsActive());
}

TEST_F(HudTest, TheCoinCounterSumsUpQuickChangesAndLeavesUnlessItIsHeld) {
    Play({"..."});
    // Waits until the counter has left by itself, so what shows later comes from the changes
    // below.
    RunSeconds(6);
    EXPECT_EQ(Shown(Hud()->totalText), "");
    // The gains come 0.8 seconds apart, soon enough to be added up: 5 + 7 reads +12. The loss
    // keeps its own label at -3, and the total is 12 - 3 = 9.
    for (const int coins : {5, 7}) {
        PlayerManager::Instance()->GotMoney(coins);
        RunSeconds(0.8f);
    }
    PlayerManager::Instance()->LoseMoney(3);
    RunFrames();
    EXPECT_EQ(Shown(Hud()->addingText), "+12");
    EXPECT_EQ(Shown(Hud()->subtractingText), "-3");
    EXPECT_EQ(Shown(Hud()->totalText), "9");

    // While the counter is held, the two change labels still expire and the total stays; once it
    // is released, the total is gone within half a second.
    Hud()->CoinCounterAutoExpire(false);
    RunSeconds(7);
    EXPECT_EQ(Shown(Hud()->addingText) + Shown(Hud()->subtractingText), "");
    EXPECT_EQ(Shown(Hud()->totalText), "9");
    Hud()->CoinCounterAutoExpire(true);
    RunSeconds(0.5f);
    EXPECT_EQ(Shown(Hud()->totalText), "");

    PlayerManager::Instance()->GotMoney(1);
    RunSeconds(0.5f);
    // The earlier sum has expired, so this reads +1 and not +13.
    EXPECT_EQ(Shown(Hud()->addingText), "+1");
}

TEST_F(HudTest, BannerAndBubblesComeAndGo) {
    Play({"...."}, "", 2);
    for (const int index : {0, 1}) Player(index)->Object().SetPosition(Cell(3 * index, 0));
    Hud()->ShowOnScreenPrompt(PlayerButtonName::Dodge, "Roll");
    Hud()->SetActionPrompt(Player(1), true, Cell(1, 0), "Talk");
    RunSeconds(1);
    // No frame runs between this call and the check, and the bubble still shows the earlier text.
    Hud()->SetActionPrompt(Player(1), true, Cell(2, 0), "Buy");
    const Ref<TextLabel> bubble = Hud()->Object().Child(0)->Find("Message/Bubble/Label")->Get<TextLabel>();
    EXPECT_EQ(Shown(bubble), "Talk");
    EXPECT_EQ(Shown(Hud()->tutorialMessage), "Roll");

    Hud()->HideOnScreenPrompt();
    PlayerManager::Instance()->RemovePlayer(Player(1));
    RunSeconds(1);
    EXPECT_EQ(Shown(Hud()->tutorialMessage), "");
    // The first child was player 1's indicator: it is destroyed with that player, which turns the
    // reference false, and player 0's is the one left.
    EXPECT_FALSE(bubble);
    EXPECT_EQ(FindAll<OffscreenIndicator>().size(), 1);
}

TEST_F(HudTest, APlayersBubbleForAThingByTheEdgeStaysOnScreenAndPointsAtIt) {
    Play({"...."});
    RunSeconds(2);
    const Camera& camera = *Camera::Main();
    // A bubble anchored to a thing stands as high over it as a hold bar would.
    const Vec3 offset(0, 1.4f, 0);
    // Picks the point at 5% of the screen's width and half its height, as deep as the player, then
    // goes down by the offset, so that the bubble's anchor and not the thing itself lands there.
    const Vec3 thing =
        camera.ViewportToWorld({0.05f, 0.5f, Distance(camera.Position(), Player()->Position())}) - offset;
    Hud()->SetActionPrompt(Player(), true, thing, "Hold to drag");
    RunSeconds(1);

    const Ref<SceneObject> message = Hud()->Object().Child(0)->Find("Message");
    const Ref<Widget> bubble = message->Find("Bubble")->Get<Widget>();
    const Rect area = Rect::Around(bubble->CanvasPosition(), bubble->Size());
    const Rect screen = Rect::Around({}, Canvas::ScreenSize());
    // Two opposite corners inside the screen mean that the whole bubble is inside.
    EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max));
    const Vec2 pointedAt = CanvasPointOf(thing + offset, Canvas::ScreenSize());
    // Checks the premise: a bubble centred over the thing would stick out on the left. Without
    // this the test could pass with nothing to correct.
    EXPECT_LT(pointedAt.x - area.Size().x / 2, screen.min.x)
        << "the thing is so near the edge that a bubble over it would be cut off";
    // The bubble has moved aside, but its tail must stay under the anchor, within one canvas unit.
    EXPECT_NEAR(message->Find("Bubble/Tail")->Get<Widget>()->CanvasPosition().x, pointedAt.x, 1);
}

TEST_F(HudTest, ABannerAskedForWhileItClosesTurnsBackAndOneHiddenWhileItOpensGoes) {
    Play({"...."});
    Hud()->ShowOnScreenPrompt(PlayerButtonName::Grab, "Drag");
    RunSeconds(1.5f);
    Hud()->HideOnScreenPrompt();
    // Short enough that the banner is still closing when the next one is asked for. The other text
    // shows that the new request took effect and the old banner did not merely linger.
    RunSeconds(0.3f);
    Hud()->ShowOnScreenPrompt(PlayerButtonName::Grab, "Lift");
    RunSeconds(1.5f);
    EXPECT_EQ(Shown(Hud()->tutorialMessage), "Lift");

    Hud()->HideOnScreenPrompt();
    RunSeconds(1.5f);
    Hud()->ShowOnScreenPrompt(PlayerButtonName::Dodge, "Roll");
    // The reverse case: hidden while still opening, the banner must end switched off and not
    // finish its opening.
    RunSeconds(0.3f);
    Hud()->HideOnScreenPrompt();
    RunSeconds(1.5f);
    EXPECT_FALSE(Hud()->tutorialCanvas->Object().IsActive());
}

TEST_F(HudTest, APlayerOutOfViewGetsAnArrowAndIsFetchedBackAlsoAfterADeathAlone) {
    Play({std::string(28, '.')});
    // The only player dies and is back in control four seconds later; the rest then runs with
    // whatever state that death left behind.
    Player()->OnBreak();
    RunSeconds(4);
    ASSERT_TRUE(Player()->allowInput);

    PlayerManager::Instance()->AddPlayer(1);
    RunSeconds(2);
    // With player 0 no longer a target, the camera follows player 1 alone to the far end, 27 cells
    // away, and player 0 drops out of view.
    FollowCamera::Instance()->RemoveTarget(Player(0));
    Player(1)->Object().SetPosition(Cell(27, 0));
    Player(0)->Object().SetPosition(Cell(0, 0));
    const Ref<OffscreenIndicator> indicator = OffscreenIndicator::Of(Player(0));
    ASSERT_TRUE(RunUntil([&] { return indicator->arrow->IsEnabled(); }, 2));
    RunSeconds(2.5f);
    EXPECT_EQ(indicator->playerText->text, "P1");
    EXPECT_NEAR(indicator->arrow->Object().LocalEuler().z, 90, 1);
    const Ref<Widget> place = indicator->Get<Widget>();
    // Canvas positions count from the centre, so this is the indicator flush with the left edge:
    // 100 wide on a canvas of 1920, it would sit at (100 - 1920) / 2 = -910.
    EXPECT_NEAR(place->CanvasPosition().x, (place->Size().x - Hud()->canvasRect->Size().x) / 2, 1);
    // Nobody touches the stick, so player 0 can only get this near by being fetched.
    EXPECT_TRUE(RunUntil([] { return Distance(Player(0)->Position(), Player(1)->Position()) < 3; }, 3));
}

}  // namespace
}  // namespace Tarnwick
