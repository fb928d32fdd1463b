/*
 * Checks the prompts that hang over things in the world: the bar that fills while a button is
 * held, and the bubble that names an action beside its button icon. MakeBar and Feed drive a bar
 * frame by frame, with the fills counter recording each time it fires. The bubble tests place
 * players or posts around a template defined on the spot, then read the animator's Visible flag,
 * the icon and the card's place in the picture.
 */
#include "engine/audio/sound_emitter.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/picture.h"
#include "engine/widgets/text_label.h"
#include "game/players/player_behaviour.h"
#include "game/ui/button_sprite_set.h"
#include "game/ui/prompt_factory.h"
#include "game/ui/show_prompt.h"
#include "game/ui/special_prompt.h"
#include "game/ui/special_prompt_factory.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

class PromptsTest : public GameTest {
protected:
    static Asset<ButtonSpriteSet> Icons(std::string_view name) { return Resources().Find<ButtonSpriteSet>(name); }

    Ref<SpecialPrompt> MakeBar() {
        // The two frames give the factory time to make its prompt; useSpecial is read only after
        // them.
        LoadSceneText("/Crate { /Prompt { base: HoldPrompt } }");
        RunFrames(2);
        const Ref<SpecialPrompt> bar = On<SpecialPromptFactory>("Prompt")->useSpecial;
        bar->onBarFill.Subscribe(this, [this] { ++fills; });
        bar->Show();
        return bar;
    }

    void Feed(Ref<SpecialPrompt> bar, int frames) {
        // One FillBar call in each frame is what the bar takes for an unbroken hold; frames run
        // without the call count as letting go.
        for (int frame = 0; frame < frames; ++frame) {
            bar->FillBar();
            RunFrames();
        }
    }

    int fills = 0;
};

TEST_F(PromptsTest, ABarFiresAfterAnUnbrokenHoldAndAGapEmptiesAndSilencesIt) {
    const Ref<SpecialPrompt> bar = MakeBar();
    // 45 frames fill 0.75 of the ring, so a whole fill takes about 60.
    Feed(bar, 45);
    EXPECT_NEAR(bar->radialFill->fillAmount, 0.75f, 0.02f);
    EXPECT_TRUE(bar->Get<SoundEmitter>()->IsPlaying());
    RunSeconds(0.3f);
    EXPECT_FALSE(bar->Get<SoundEmitter>()->IsPlaying());

    // If the 0.75 had outlasted the gap, some 15 more frames would fire the bar. 58 don't, and
    // with the next 4 the total of 62 is past a whole fill.
    Feed(bar, 58);
    EXPECT_EQ(fills, 0);
    Feed(bar, 4);
    EXPECT_EQ(fills, 1);
    // Firing starts the bar again from near zero and leaves it on show, ready for another hold.
    EXPECT_LT(bar->fillProgress, 0.1f);
    EXPECT_TRUE(bar->myAnimator.GetBool("Visible"));

    // Setting the full value outright also fires, but hides the prompt, unlike a fill by holding.
    bar->SetBarValue(1);
    EXPECT_EQ(fills, 2);
    EXPECT_FALSE(bar->myAnimator.GetBool("Visible"));
}

TEST_F(PromptsTest, ASlowBarFillsOverItsOwnTime) {
    const Ref<SpecialPrompt> bar = MakeBar();
    bar->fillTime = 2;
    // At two seconds a fill takes about 120 frames: 90 give 0.75, and 125 fire once. At the usual
    // speed the first 90 would already have fired.
    Feed(bar, 90);
    EXPECT_EQ(fills, 0);
    EXPECT_TRUE(bar->myAnimator.GetBool("Visible"));
    EXPECT_NEAR(bar->radialFill->fillAmount, 0.75f, 0.02f);
    Feed(bar, 35);
    EXPECT_EQ(fills, 1);
}

TEST_F(PromptsTest, ABubbleShowsTheIconOfWhoCameLastUntilAllHaveTurnedAway) {
    DefineTemplate("Post", R"(layer: Interact  BoxCollider { size: [0.8 2 0.8] }  TouchPrompt { showPrompt: Prompt }
                              /Prompt { base: ButtonPrompt  PromptFactory { promptLabel: Read } })");
    Play({".....", ".....", "....."}, "", 2);
    const Ref<SceneObject> post = Instantiate(Resources().Template("Post"), {Cell(2, 1)});
    const Ref<ShowPrompt> bubble = post->GetInChildren<PromptFactory>()->showPrompt;
    // The two icon sets differ, so the texture on the bubble tells whose turn it is.
    Player(0)->buttonSpriteSet = Icons("Icons_Keyboard");
    Player(1)->buttonSpriteSet = Icons("Icons_Switch");
    Player(1)->Object().SetPosition(Cell(4, 2));

    for (const int index : {0, 1}) {
        // Player 0 stands at 2 - 0.9 = 1.1 and faces right, player 1 at 2.9 and faces left, so
        // both end up facing the post from opposite sides.
        const float side = index == 0 ? -1 : 1;
        Player(index)->Object().SetPosition(Cell(2 + side * 0.9f, 1));
        Face({-side, 0}, index);
        EXPECT_TRUE(bubble->myAnimator.GetBool("Visible"));
        EXPECT_EQ(bubble->image->texture, Player(index)->buttonSpriteSet->action);
    }
    EXPECT_EQ(bubble->text->text, "Read");
    // Player 1 came last, but player 0 still faces the post, so the bubble has to stay until that
    // one turns as well.
    Face({1, 0}, 1);
    EXPECT_TRUE(bubble->myAnimator.GetBool("Visible"));
    Face({-1, 0}, 0);
    EXPECT_FALSE(bubble->myAnimator.GetBool("Visible"));
}

TEST_F(PromptsTest, TheKeyboardsIconsShowTheKeysThatAreBound) {
    const char* const actions[] = {"Action",     "Grab",   "Dodge",  "Special", "Modifier L",
                                   "Modifier R", "Item L", "Item R", "Quit",    "Start"};
    // Counts up through the enumerators, so the names above must keep the order of
    // PlayerButtonName from Action on, without gaps.
    int button = static_cast<int>(PlayerButtonName::Action);
    for (const char* action : actions) {
        const auto icon = Icons("Icons_Keyboard")->GetSpriteByButtonName(static_cast<PlayerButtonName>(button++));
        EXPECT_EQ(icon->name, "Key" + Input().KeyLabel(action));
    }
}

TEST_F(PromptsTest, ABubbleByTheEdgeOfThePictureStaysWhollyOnItAndStillPointsAtItsThing) {
    DefineTemplate("Post", "/Prompt { base: ButtonPrompt  PromptFactory { promptLabel: \"Hold to drag\" } }");
    LoadSceneText("/View { Camera {} }");
    const Ref<Camera> camera = Camera::Main();
    // Where each post stands in the picture, from the bottom left; its bubble hangs above it. In a corner, the tail
    // can't follow its post out of the card.
    const std::tuple<const char*, Vec2, bool> posts[] = {{"middle", {0.5f, 0.4f}, true},
                                                         {"left", {0.06f, 0.4f}, true},
                                                         {"right", {0.94f, 0.4f}, true},
                                                         {"top", {0.4f, 0.95f}, true},
                                                         {"corner", {0, 1}, false}};
    std::vector<Ref<ShowPrompt>> bubbles;
    for (const auto& [name, at, tailFollows] : posts) {
        const Ref<SceneObject> post = Instantiate(Resources().Template("Post"), {camera->ViewportToWorld({at, 8})});
        // The prompt is fetched after a frame has run, once the factory has had its chance to make
        // it.
        RunFrames();
        bubbles.push_back(post->GetInChildren<PromptFactory>()->showPrompt);
        bubbles.back()->Show();
    }
    RunSeconds(0.5f);

    const View view = camera->GetView();
    for (int index = 0; index < std::ssize(posts); ++index) {
        const auto& [name, at, tailFollows] = posts[index];
        const SceneObject& bubble = *bubbles[index]->Object().Child(0);
        const Mat4 toClip = *bubble.Get<Canvas>()->ToClip(&view);
        // Dividing by w gives clip coordinates, in which the picture runs from -1 to 1 on both
        // axes; the corner checks below rest on that range.
        const auto clip = [&](Vec2 point) {
            const Vec4 seen = toClip * Vec4(point, 0, 1);
            return Vec2(seen) / seen.w;
        };
        const Ref<Widget> card = bubble.Child(0)->Get<Widget>();
        const Rect area = Rect::Around(card->CanvasPosition(), card->Size());
        for (const Vec2& corner : {area.min, area.max}) {
            EXPECT_LE(std::abs(clip(corner).x), 1) << name;
            EXPECT_LE(std::abs(clip(corner).y), 1) << name;
        }
        const Ref<Widget> tail = bubble.Find("Card/Tail")->Get<Widget>();
        if (tailFollows) {
            // The empty point is the canvas's own origin, so the tail has to stay level with it
            // even where the card was pushed sideways.
            EXPECT_NEAR(clip(tail->CanvasPosition()).x, clip({}).x, 0.01f) << name;
        }
    }
    // The bubble at the middle has not been moved.
    const Ref<Widget> middle = bubbles[0]->Object().Child(0)->Child(0)->Get<Widget>();
    EXPECT_NEAR(middle->CanvasPosition().x, 0, 0.01f);
}

}  // namespace
}  // namespace Tarnwick
