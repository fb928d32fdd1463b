/*
 * Walks through the settings from the pause menu as a player would, and checks that each choice
 * takes effect at once, is stored, can be reset and can be backed out of. Most tests start in
 * play, call OpenSettings, and then move with GoTo, Choose and Slide, which find controls by the
 * name of the selected object. Results are read from the graphics, sound and input services and
 * from the live save. Two tests do without the menu's navigation: one builds bare pickers from a
 * template, and one shows the page with no game behind it.
 */
#include "engine/audio/sound.h"
#include "engine/render/graphics.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/resources.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/selection.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_label.h"
#include "engine/widgets/toggle.h"
#include "game/core/sound_buses.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/pause_screen.h"
#include "support/game_test.h"

namespace Tarnwick {
namespace {

const Vec2 kLeft{-1, 0};
const Vec2 kRight{1, 0};
const Vec2 kDown{0, -1};

class SettingsTest : public GameTest {
protected:
    void SetUp() override { Play({"...", "...", "..."}); }

    static bool IsPaused() { return PauseScreen::Instance()->paused; }
    // Gives an empty string when nothing is selected, so callers can compare names without a null
    // check.
    static std::string Selected() { return Selection().Selected() ? Selection().Selected()->name : ""; }

    void Push(Vec2 way, int times = 1) {
        // Tilts on even steps and centres the stick on odd ones, so that each repeat counts as a
        // fresh push. Zero times does nothing, which the test of leaving every control relies on.
        for (int step = 0; step < 2 * times; ++step) {
            SetStick(step % 2 == 0 ? way : Vec2(0));
            RunFrames(2);
        }
    }

    void GoTo(const std::string& control) {
        // Only ever pushes down, so a control above the selected one is reached by wrapping round
        // the end of the list. Eight pushes are the limit. A failed assertion ends this helper but
        // not its caller, so the first failure reported is the one to read.
        for (int step = 0; step < 8 && Selected() != control; ++step) Push(kDown);
        ASSERT_EQ(Selected(), control);
    }

    void Choose(const std::string& control) {
        GoTo(control);
        Tap("Submit");
        // Gives a page or question that the control opens time to take over the selection before
        // the next GoTo looks at it.
        RunSeconds(0.3f);
    }

    void Slide(const std::string& setting, Vec2 way, int times) {
        GoTo("Slider " + setting);
        Push(way, times);
    }

    void OpenSettings() {
        Tap("Start");
        RunFrames(3);
        Choose("OpenSettings");
    }

    void TapKey(std::string_view key) {
        for (const bool pressed : {true, false}) {
            Input().SetKey(key, pressed);
            RunFrames(5);
        }
    }

    void AnswerYes() {
        // Questions open on no, with yes to its left. The hold has to be unbroken: 0.9 seconds
        // isn't enough, and 1.1 is.
        Push(kLeft);
        Hold("Action", 1.1f);
    }

    [[nodiscard]] bool ReachTitle() {
        // Waits for the manager as well as the scene's name, so callers don't carry on before
        // there is one.
        return RunUntil([] { return Scenes().Active()->Name() == "Start" && PlayerManager::Instance(); });
    }

    /// All but the quality and the size of the picture, which a reset leaves as they are.
    static void ExpectInForce(bool changed) {
        EXPECT_EQ(Graphics().IsFullScreen(), !changed);
        EXPECT_NEAR(LiveSave().brightness, changed ? 0.4f : 0, 0.001f);
        EXPECT_NEAR(LiveSave().contrast, changed ? -0.4f : 0, 0.001f);
        EXPECT_NEAR(Sound().BusVolume(kMusicBus), changed ? 0.7f : 1, 0.001f);
        // The one slider called Sound drives both of these buses, while music has its own.
        for (const auto bus : {kSfxBus, kUiBus}) EXPECT_NEAR(Sound().BusVolume(bus), changed ? 0.5f : 1, 0.001f);
        // Asks for full rumble and looks at whether it reaches the device: with vibration switched
        // off the reading stays 0, which is what a changed set expects.
        PlayerManager::Instance()->SetSustainedRumble(1);
        EXPECT_EQ(Input().Player(0)->Rumble() == 0, changed);
    }
};

TEST_F(SettingsTest, EverySettingTakesEffectOutlivesARestartAndCanBeReset) {
    OpenSettings();
    Choose("ToPicture");
    GoTo("Resolution");
    // One step down from 1280x720, the size in force at the start.
    Push(kLeft);
    GoTo("Screen");
    Push(kRight);
    // From the highest round to the lowest, and on to the middle.
    Choose("Quality");
    Choose("Quality");
    Slide("Brightness", kRight, 2);
    Slide("Contrast", kLeft, 1);
    EXPECT_EQ(On<TextLabel>("Resolution/Value/Size")->text, "960x540");
    EXPECT_EQ(Graphics().Resolution(), Int2(960, 540));
    EXPECT_EQ(Graphics().Quality(), 1);
    Tap("Cancel");
    Choose("ToSound");
    Slide("Music", kLeft, 3);
    Slide("Sound", kLeft, 5);
    Choose("Vibration");
    // Three steps of 0.1 take the music from 1 to 0.7, and five take the sound to 0.5. Brightness
    // moves by 0.2 a step and contrast by 0.4, which gives 0.4 and -0.4.
    ExpectInForce(true);
    EXPECT_EQ(On<TextLabel>("Slider Music/Readout")->text, "70%");
    EXPECT_EQ(On<TextLabel>("Slider Sound/Readout")->text, "50%");
    // Both grading sliders reach as far either way, whatever their numbers.
    EXPECT_EQ(On<TextLabel>("Slider Brightness/Readout")->text, "+40%");
    EXPECT_EQ(On<TextLabel>("Slider Contrast/Readout")->text, "-20%");

    // The first cancel leaves the page and the second the settings. Nothing else asks for a save
    // before the world is replaced.
    Tap("Cancel");
    Tap("Cancel");
    NewWorld();
    Play({"...", "...", "..."});
    RunSeconds(1);
    ExpectInForce(true);

    OpenSettings();
    Choose("ToPicture");
    // Checked again with the page open, since filling the controls from the save must not itself
    // change a setting.
    ExpectInForce(true);
    EXPECT_EQ(Graphics().Resolution(), Int2(960, 540));
    EXPECT_EQ(Graphics().Quality(), 1);
    const auto shown = [&](std::string_view row) {
        std::vector<std::string> captions;
        // Collects only the active captions of a row, so a match with a single element also proves
        // that no other choice is showing beside it.
        for (const Ref<SceneObject>& caption : Object(row)->Find("Value")->Children()) {
            if (caption->IsActive())
                captions.push_back(On<TextLabel>(fmt::format("{}/Value/{}", row, caption->name))->text);
        }
        return captions;
    };
    using testing::ElementsAre;
    EXPECT_THAT(shown("Resolution"), ElementsAre("960x540"));
    EXPECT_THAT(shown("Screen"), ElementsAre("Window"));
    EXPECT_THAT(shown("Quality"), ElementsAre("Medium"));
    // The slider holds the raw -0.4 although its readout says -20%, because the readout is a share
    // of the slider's reach.
    EXPECT_NEAR(On<Slider>("Slider Contrast")->GetValue(), -0.4f, 0.001f);
    EXPECT_EQ(On<TextLabel>("Slider Brightness/Readout")->text, "+40%");
    // Brightness, contrast and the screen mode go back; the size and the quality must come through
    // untouched.
    Choose("ResetPicture");
    EXPECT_EQ(On<TextLabel>("Slider Brightness/Readout")->text, "0%");
    EXPECT_EQ(On<TextLabel>("Slider Contrast/Readout")->text, "0%");
    EXPECT_THAT(shown("Screen"), ElementsAre("Full screen"));
    EXPECT_THAT(shown("Resolution"), ElementsAre("960x540"));
    EXPECT_THAT(shown("Quality"), ElementsAre("Medium"));
    EXPECT_EQ(Graphics().Quality(), 1);
    Tap("Cancel");
    Choose("ToSound");
    Choose("ResetSound");
    ExpectInForce(false);
    EXPECT_EQ(On<Slider>("Slider Music")->GetValue(), 1);
    EXPECT_EQ(On<TextLabel>("Slider Music/Readout")->text, "100%");
    EXPECT_TRUE(On<Toggle>("Vibration")->IsOn());
}

TEST_F(SettingsTest, AGamepadAloneGoesThroughTheJournalAndTheSettingsAndBackToPlay) {
    // The gamepad has to land on player 0, as the presses below are all sent to that index.
    ASSERT_EQ(Input().ConnectGamepad({}), 0);
    const auto press = [&](std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            Input().SetGamepadControl(0, control, 1);
            RunFrames(3);
            Input().SetGamepadControl(0, control, 0);
            // A full second between presses lets a page finish opening, so no press falls into a
            // change of page.
            RunSeconds(1);
        }
    };

    // Two steps down the pause menu lie the journal's pages, where a push to the right turns from
    // page 0 to page 1.
    press({"start", "dpdown", "dpdown", "a", "dpright"});
    EXPECT_EQ(On<Slider>("PageSlider")->GetValue(), 1);
    // One step down is enough after backing out, because the menu still has the journal's entry
    // selected. The last push takes the music one step down, from 1 to 0.9.
    press({"b", "dpdown", "a", "dpdown", "a", "dpleft"});
    EXPECT_NEAR(Sound().BusVolume(kMusicBus), 0.9f, 0.001f);
    // Goes up to the picture page, then sets a smaller size, a window and the next quality, which
    // wraps from the highest, 2, to 0.
    press({"b", "dpup", "a", "dpleft", "dpdown", "dpright", "dpdown", "a"});
    EXPECT_EQ(Graphics().Resolution(), Int2(960, 540));
    EXPECT_FALSE(LiveSave().fullscreen);
    EXPECT_EQ(LiveSave().graphicsQuality, 0);
    press({"b", "b"});
    EXPECT_FALSE(IsPaused());
}

TEST_F(SettingsTest, WildSavedVolumesAreTamed) {
    // The volumes are held between 0 and 2, so 1e30 comes out as 2 and -5 as 0.
    LiveSave().musicVolume = 1e30f;
    LiveSave().sfxVolume = -5;
    Relaunch();
    EXPECT_EQ(Sound().BusVolume(kMusicBus), 2);
    EXPECT_EQ(Sound().BusVolume(kSfxBus), 0);
}

TEST_F(SettingsTest, EveryControlAndEveryQuestionCanBeLeft) {
    // Each entry comes with the number of controls it is left from: the picture page is opened six
    // times, and left from a control one step lower each time.
    const std::pair<std::string, int> entries[] = {
        {"ToPicture", 6}, {"ToSound", 4}, {"ToErase", 1}, {"ToMenu", 1}, {"ToQuit", 1}};
    for (const char* key : {"L", "Escape"}) {
        for (const auto& [entry, controls] : entries) {
            SCOPED_TRACE(entry + " with " + key);
            OpenSettings();
            for (int control = 0; control < controls; ++control) {
                Choose(entry);
                Push(kDown, control);
                // Shows that the page really opened; without this, a key that did nothing would
                // pass the check after it.
                ASSERT_NE(Selected(), entry);
                TapKey(key);
                ASSERT_EQ(Selected(), entry);
                ASSERT_TRUE(IsPaused());
            }
            // Back among the entries, one more tap of the same key closes the settings and the
            // pause together.
            TapKey(key);
            ASSERT_FALSE(IsPaused());
            ASSERT_TRUE(Player()->allowInput);
        }
    }
    OpenSettings();
    Choose("ToPause");
    // The button leads back to the pause menu with the entry that opened the settings selected,
    // not the first one.
    EXPECT_EQ(Selected(), "OpenSettings");
    Choose("Resume");
    EXPECT_FALSE(IsPaused());
}

TEST_F(SettingsTest, SlidingTogglingBackingOutAndClosingAreEachHeard) {
    const auto heardAfter = [&](const std::function<void()>& act) {
        RunSeconds(0.2f);  // Past the gap between menu sounds.
        // Empties the record first, so that what comes back holds only sounds made by the act
        // itself and not those of the GoTo before it.
        TakeSounds();
        act();
        RunSeconds(0.2f);
        return TakeSounds();
    };
    using testing::Contains;
    OpenSettings();
    Choose("ToPicture");
    for (const std::string control : {"Resolution", "Screen", "Slider Contrast"}) {
        GoTo(control);
        EXPECT_THAT(heardAfter([&] { Push(kLeft); }), Contains("event:/UI/Menu_Slider")) << control;
    }
    GoTo("Quality");
    EXPECT_THAT(heardAfter([&] { Tap("Submit"); }), Contains("event:/UI/Menu_Toggle"));
    EXPECT_THAT(heardAfter([&] { Tap("Cancel"); }), Contains("event:/UI/Menu_Cancel"));
    Choose("ToPause");
    // An exact match, unlike the ones above: closing the menu must not play the cancel sound as
    // well.
    EXPECT_THAT(heardAfter([&] { Tap("Cancel"); }), testing::ElementsAre("event:/UI/Journal_Close"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(SettingsTest, ErasingTakesAnUnbrokenHoldOnYes) {
    PlayerManager::Instance()->GotMoney(42);
    OpenSettings();
    Choose("ToErase");
    // The question opens on no, so even a long hold only answers no and returns to the entry.
    Hold("Action", 1.5f);
    ASSERT_EQ(Selected(), "ToErase") << "it starts on no";

    Choose("ToErase");
    Push(kLeft);
    // Together the two holds last 1.8 seconds, but each stops short, so progress must not carry
    // over from one to the next.
    for (int attempt = 0; attempt < 2; ++attempt) Hold("Action", 0.9f);
    RunSeconds(1);
    ASSERT_EQ(LiveSave().cash, 42);

    // The selection is already on yes; the push to the left inside the helper has to leave it
    // there.
    AnswerYes();
    ASSERT_TRUE(ReachTitle());
    // Starts from storage again, to show that the erased save was written and not just cleared in
    // memory.
    NewWorld();
    Launch();
    EXPECT_EQ(LiveSave().cash, 0);
}

TEST_F(SettingsTest, TheCreditsRollWithThePauseClosed) {
    OpenSettings();
    Choose("ToCredits");
    EXPECT_FALSE(IsPaused());
    EXPECT_TRUE(RunUntil([] { return Scenes().Active()->Name() == "Credits"; }));
    RunSeconds(1);
    // Time stands still during a pause, so a scale left at 0 would freeze the credits.
    EXPECT_EQ(Time().Scale(), 1);
}

TEST_F(SettingsTest, TheMainMenuIsReachedWithTheGameSaved) {
    PlayerManager::Instance()->GotMoney(42);
    OpenSettings();
    Choose("ToMenu");
    AnswerYes();
    ASSERT_TRUE(ReachTitle());
    RunSeconds(1);
    EXPECT_EQ(LiveSave().cash, 42);
}

TEST_F(SettingsTest, QuittingNeedsAYes) {
    OpenSettings();
    Choose("ToQuit");
    // Opening the question must not quit by itself; only the held answer does.
    EXPECT_FALSE(Engine::World::Current().HasQuit());
    AnswerYes();
    EXPECT_TRUE(Engine::World::Current().HasQuit());
}

TEST_F(SettingsTest, TheHintsSayThatAPressChangesTheQualityOnlyWhileItIsSelected) {
    const auto hints = [&] {
        std::vector<std::string> labels;
        for (const Ref<SceneObject>& hint : Object("PicturePage/Hints")->Children()) {
            // Hints that are hidden or have no label of their own are left out, and the rest keep
            // the order they have on the page.
            if (hint->IsActive() && hint->Get<TextLabel>()) labels.push_back(hint->Get<TextLabel>()->text);
        }
        return labels;
    };
    using testing::ElementsAre;
    OpenSettings();
    Choose("ToPicture");
    EXPECT_THAT(hints(), ElementsAre("Change", "Choose", "Back"));
    GoTo("Quality");
    EXPECT_THAT(hints(), ElementsAre("Move", "Change", "Back"));
    GoTo("Slider Brightness");
    EXPECT_THAT(hints(), ElementsAre("Change", "Choose", "Back"));
    // Leaves the page while the quality is selected, to show that its special hints don't linger
    // when the page opens again.
    GoTo("Quality");
    Tap("Cancel");
    RunSeconds(0.3f);
    Choose("ToPicture");
    EXPECT_THAT(hints(), ElementsAre("Change", "Choose", "Back"));
}

TEST_F(SettingsTest, PickersCycleTheQualityFlipTheScreenAndStepThroughTheSizes) {
    // Bare pickers with plain objects for captions and arrows. The page component is switched off,
    // yet it still serves the pickers as their settingsManager.
    DefineTemplate("Pickers", R"(
        SettingsPage { enabled: false }
        SettingsGraphics { settingsManager: .  graphicsModeObjects: [Low Medium High] }
        SettingsFullscreen { settingsManager: .  modes: [Window Full] }
        SettingsResolution { settingsManager: .  resolutionLabel: Size  leftArrow: Less  rightArrow: More }
        /Low {} /Medium {} /High {} /Window {} /Full {} /Less {} /More {}
        /Size { TextLabel {} })");
    const Ref<SceneObject> pickers = Instantiate(Resources().Template("Pickers"));
    const auto call = [&](std::string_view operation, int times = 1) {
        for (int time = 0; time < times; ++time) {
            // Offers the operation by name to every component on the object, so the test needn't
            // say which picker carries it out.
            for (const Ref<Component>& component : pickers->GetAll()) component->Call(operation);
        }
    };
    EXPECT_EQ(On<TextLabel>("Size")->text, "1280x720") << "it starts at the size in force";

    // Starting from the highest quality, the first change wraps to 0, and the next two climb back
    // to 2.
    for (const auto& [level, caption] : {std::pair(0, "Low"), {1, "Medium"}, {2, "High"}}) {
        call("ChangeGraphics");
        EXPECT_EQ(Graphics().Quality(), level);
        EXPECT_EQ(LiveSave().graphicsQuality, level);
        EXPECT_TRUE(Object(caption)->IsActive());
    }
    call("ClickFullscreenButton");
    EXPECT_FALSE(Graphics().IsFullScreen());
    EXPECT_TRUE(Object("Window")->IsActive());
    EXPECT_FALSE(Object("Full")->IsActive());

    // Twenty steps are far more than there are sizes, so this shows that the picker stops at the
    // smallest one, and hides its arrow, instead of wrapping.
    call("InputLeft", 20);
    EXPECT_EQ(On<TextLabel>("Size")->text, "640x360");
    EXPECT_FALSE(Object("Less")->IsActive());
    EXPECT_TRUE(Object("More")->IsActive());
    EXPECT_EQ(Graphics().Resolution(), Int2(1280, 720)) << "only applying changes it";
    call("ApplyChange");
    EXPECT_EQ(Graphics().Resolution(), Int2(640, 360));
    EXPECT_EQ(LiveSave().resolution, Vec2(640, 360));
    EXPECT_FALSE(Graphics().IsFullScreen()) << "a new size keeps the window";

    call("InputRight", 20);
    EXPECT_EQ(On<TextLabel>("Size")->text, "1920x1080");
    EXPECT_TRUE(Object("Less")->IsActive());
    EXPECT_FALSE(Object("More")->IsActive());
}

TEST_F(SettingsTest, ASavedSizeIsKeptOnlyIfItIsOnOffer) {
    // Without a screen the game sees a 1920 x 1080 one, which offers the usual sizes of its shape up to its own.
    for (const auto& [saved, inForce] : {std::pair(Vec2(0), Int2(1280, 720)),
                                         {Vec2(960, 540), Int2(960, 540)},
                                         {Vec2(1920, 1080), Int2(1920, 1080)},
                                         {Vec2(2560, 1440), Int2(1280, 720)},
                                         {Vec2(1280, 1024), Int2(1280, 720)},
                                         {Vec2(-5, 1e9f), Int2(1280, 720)}}) {
        SCOPED_TRACE(fmt::format("{}x{}", saved.x, saved.y));
        LiveSave().resolution = saved;
        Relaunch();
        EXPECT_EQ(Graphics().Resolution(), inForce);
        // The size that replaced a refused one is written back, so the save agrees with what is on
        // screen.
        EXPECT_EQ(LiveSave().resolution, Vec2(inForce));
    }
}

/// The spread on its own, as a picture of the interface shows it, with no game and so no record behind it.
class SettingsAloneTest : public WorldTest {};

TEST_F(SettingsAloneTest, ThePageShowsAndSlidesWithoutARecord) {
    LoadSceneText("/Screen { Canvas {}  /Settings { base: Settings } }");
    RunFrames(2);
    // The readouts show a share of each slider's reach: contrast goes to 2 either way, so 1 reads
    // as +50%, while brightness at -1 is already at its end. Volumes carry no sign.
    for (const auto& [slider, value, shown] : {std::tuple("Slider Brightness", -1.0f, "-100%"),
                                               {"Slider Contrast", 1.0f, "+50%"},
                                               {"Slider Music", 0.3f, "30%"}}) {
        On<Slider>(slider)->SetValue(value);
        EXPECT_EQ(On<TextLabel>(fmt::format("{}/Readout", slider))->text, shown) << slider;
    }
}

}  // namespace
}  // namespace Tarnwick
