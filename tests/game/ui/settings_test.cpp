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
    static std::string Selected() { return Selection().Selected() ? Selection().Selected()->name : ""; }

    void Push(Vec2 way, int times = 1) {
        for (int step = 0; step < 2 * times; ++step) {
            SetStick(step % 2 == 0 ? way : Vec2(0));
            RunFrames(2);
        }
    }

    void GoTo(const std::string& control) {
        for (int step = 0; step < 8 && Selected() != control; ++step) Push(kDown);
        ASSERT_EQ(Selected(), control);
    }

    void Choose(const std::string& control) {
        GoTo(control);
        Tap("Submit");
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
        Push(kLeft);
        Hold("Action", 1.1f);
    }

    [[nodiscard]] bool ReachTitle() {
        return RunUntil([] { return Scenes().Active()->Name() == "Start" && PlayerManager::Instance(); });
    }

    static void ExpectInForce(bool changed) {
        EXPECT_EQ(Graphics().Quality(), changed ? 1 : 2);
        EXPECT_EQ(Graphics().IsFullScreen(), !changed);
        EXPECT_NEAR(LiveSave().brightness, changed ? 0.4f : 0, 0.001f);
        EXPECT_NEAR(LiveSave().contrast, changed ? -0.4f : 0, 0.001f);
        EXPECT_NEAR(Sound().BusVolume(kMusicBus), changed ? 0.7f : 1, 0.001f);
        for (const auto bus : {kSfxBus, kUiBus}) EXPECT_NEAR(Sound().BusVolume(bus), changed ? 0.5f : 1, 0.001f);
        PlayerManager::Instance()->SetSustainedRumble(1);
        EXPECT_EQ(Input().Player(0)->Rumble() == 0, changed);
    }
};

TEST_F(SettingsTest, EverySettingTakesEffectOutlivesARestartAndCanBeReset) {
    OpenSettings();
    Choose("ToPicture");
    Slide("Graphics", kLeft, 1);
    Slide("Brightness", kRight, 2);
    Slide("Contrast", kLeft, 1);
    Choose("Fullscreen");
    Tap("Cancel");
    Choose("ToSound");
    Slide("Music", kLeft, 3);
    Slide("Sound", kLeft, 5);
    Choose("Vibration");
    ExpectInForce(true);
    EXPECT_EQ(On<TextLabel>("Slider Music/Readout")->text, "70%");
    EXPECT_EQ(On<TextLabel>("Slider Sound/Readout")->text, "50%");
    // Both grading sliders reach as far either way, whatever their numbers.
    EXPECT_EQ(On<TextLabel>("Slider Brightness/Readout")->text, "+40%");
    EXPECT_EQ(On<TextLabel>("Slider Contrast/Readout")->text, "-20%");

    Tap("Cancel");
    Tap("Cancel");
    NewWorld();
    Play({"...", "...", "..."});
    RunSeconds(1);
    ExpectInForce(true);

    OpenSettings();
    Choose("ToPicture");
    ExpectInForce(true);
    EXPECT_EQ(On<TextLabel>("Slider Graphics/Readout")->text, "Medium");
    EXPECT_NEAR(On<Slider>("Slider Contrast")->GetValue(), -0.4f, 0.001f);
    EXPECT_EQ(On<TextLabel>("Slider Brightness/Readout")->text, "+40%");
    EXPECT_FALSE(On<Toggle>("Fullscreen")->IsOn());
    Choose("ResetPicture");
    EXPECT_EQ(On<TextLabel>("Slider Brightness/Readout")->text, "0%");
    EXPECT_EQ(On<TextLabel>("Slider Contrast/Readout")->text, "0%");
    Tap("Cancel");
    Choose("ToSound");
    Choose("ResetSound");
    ExpectInForce(false);
    EXPECT_EQ(On<Slider>("Slider Music")->GetValue(), 1);
    EXPECT_EQ(On<TextLabel>("Slider Music/Readout")->text, "100%");
    EXPECT_TRUE(On<Toggle>("Vibration")->IsOn());
}

TEST_F(SettingsTest, AGamepadAloneGoesThroughTheJournalAndTheSettingsAndBackToPlay) {
    ASSERT_EQ(Input().ConnectGamepad({}), 0);
    const auto press = [&](std::initializer_list<std::string_view> controls) {
        for (const std::string_view control : controls) {
            Input().SetGamepadControl(0, control, 1);
            RunFrames(3);
            Input().SetGamepadControl(0, control, 0);
            RunSeconds(1);
        }
    };

    press({"start", "dpdown", "dpdown", "a", "dpright"});
    EXPECT_EQ(On<Slider>("PageSlider")->GetValue(), 1);
    press({"b", "dpdown", "a", "dpdown", "a", "dpleft"});
    EXPECT_NEAR(Sound().BusVolume(kMusicBus), 0.9f, 0.001f);
    press({"b", "b"});
    EXPECT_FALSE(IsPaused());
}

TEST_F(SettingsTest, WildSavedVolumesAreTamed) {
    LiveSave().musicVolume = 1e30f;
    LiveSave().sfxVolume = -5;
    Relaunch();
    EXPECT_EQ(Sound().BusVolume(kMusicBus), 2);
    EXPECT_EQ(Sound().BusVolume(kSfxBus), 0);
}

TEST_F(SettingsTest, EveryControlAndEveryQuestionCanBeLeft) {
    const std::pair<std::string, int> entries[] = {
        {"ToPicture", 5}, {"ToSound", 4}, {"ToErase", 1}, {"ToMenu", 1}, {"ToQuit", 1}};
    for (const char* key : {"L", "Escape"}) {
        for (const auto& [entry, controls] : entries) {
            SCOPED_TRACE(entry + " with " + key);
            OpenSettings();
            for (int control = 0; control < controls; ++control) {
                Choose(entry);
                Push(kDown, control);
                ASSERT_NE(Selected(), entry);
                TapKey(key);
                ASSERT_EQ(Selected(), entry);
                ASSERT_TRUE(IsPaused());
            }
            TapKey(key);
            ASSERT_FALSE(IsPaused());
            ASSERT_TRUE(Player()->allowInput);
        }
    }
    OpenSettings();
    Choose("ToPause");
    EXPECT_EQ(Selected(), "OpenSettings");
    Choose("Resume");
    EXPECT_FALSE(IsPaused());
}

TEST_F(SettingsTest, SlidingTogglingBackingOutAndClosingAreEachHeard) {
    const auto heardAfter = [&](const std::function<void()>& act) {
        RunSeconds(0.2f);  // Past the gap between menu sounds.
        TakeSounds();
        act();
        RunSeconds(0.2f);
        return TakeSounds();
    };
    using testing::Contains;
    OpenSettings();
    Choose("ToPicture");
    for (const std::string slider : {"Slider Graphics", "Slider Contrast"}) {
        GoTo(slider);
        EXPECT_THAT(heardAfter([&] { Push(kLeft); }), Contains("event:/UI/Menu_Slider")) << slider;
    }
    GoTo("Fullscreen");
    EXPECT_THAT(heardAfter([&] { Tap("Submit"); }), Contains("event:/UI/Menu_Toggle"));
    EXPECT_THAT(heardAfter([&] { Tap("Cancel"); }), Contains("event:/UI/Menu_Cancel"));
    Choose("ToPause");
    EXPECT_THAT(heardAfter([&] { Tap("Cancel"); }), testing::ElementsAre("event:/UI/Journal_Close"));
    EXPECT_FALSE(IsPaused());
}

TEST_F(SettingsTest, ErasingTakesAnUnbrokenHoldOnYes) {
    PlayerManager::Instance()->GotMoney(42);
    OpenSettings();
    Choose("ToErase");
    Hold("Action", 1.5f);
    ASSERT_EQ(Selected(), "ToErase") << "it starts on no";

    Choose("ToErase");
    Push(kLeft);
    for (int attempt = 0; attempt < 2; ++attempt) Hold("Action", 0.9f);
    RunSeconds(1);
    ASSERT_EQ(LiveSave().cash, 42);

    AnswerYes();
    ASSERT_TRUE(ReachTitle());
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
    EXPECT_FALSE(Engine::World::Current().HasQuit());
    AnswerYes();
    EXPECT_TRUE(Engine::World::Current().HasQuit());
}

TEST_F(SettingsTest, PickersCycleTheQualityAndTheScreenButNeverTheSizeOfThePicture) {
    DefineTemplate("Pickers", R"(
        SettingsPage { enabled: false }
        SettingsGraphics { settingsManager: .  graphicsModeObjects: [Low Medium High] }
        SettingsFullscreen { settingsManager: .  modes: [Window Full] }
        SettingsResolution { settingsManager: .  resolutionLabel: Size  leftArrow: Less  rightArrow: More }
        Slider { wholeNumbers: true  onValueChanged: [{ target: .  call: SliderChanged }] }
        SettingsSlider { sliderType: Resolution  displayLabel: Size  applyButton: Apply }
        /Low {} /Medium {} /High {} /Window {} /Full {} /Less {} /More {}
        /Size { TextLabel {} } /Apply { Button {} })");
    const Ref<SceneObject> pickers = Instantiate(Resources().Template("Pickers"));
    const auto call = [&](std::string_view operation) {
        for (const Ref<Component>& component : pickers->GetAll()) component->Call(operation);
    };
    const Int2 picture = Graphics().Resolution();

    for (const auto& [level, caption] : {std::pair(0, "Low"), {1, "Medium"}, {2, "High"}}) {
        call("ChangeGraphics");
        EXPECT_EQ(Graphics().Quality(), level);
        EXPECT_EQ(LiveSave().graphicsQuality, level);
        EXPECT_TRUE(Object(caption)->IsActive());
    }
    call("ClickFullscreenButton");
    for (int step = 0; step < 20; ++step) call("InputLeft");
    EXPECT_FALSE(Object("Less")->IsActive());
    call("ApplyChange");
    call("ApplyResolutionChange");
    EXPECT_EQ(Graphics().Resolution(), picture);
    EXPECT_FALSE(Graphics().IsFullScreen());
    EXPECT_TRUE(Object("Window")->IsActive());
    EXPECT_FALSE(Object("Full")->IsActive());
}

/// The spread on its own, as a picture of the interface shows it, with no game and so no record behind it.
class SettingsAloneTest : public WorldTest {};

TEST_F(SettingsAloneTest, ThePageShowsAndSlidesWithoutARecord) {
    LoadSceneText("/Screen { Canvas {}  /Settings { base: Settings } }");
    RunFrames(2);
    for (const auto& [slider, value, shown] : {std::tuple("Slider Brightness", -1.0f, "-100%"),
                                               {"Slider Contrast", 1.0f, "+50%"},
                                               {"Slider Music", 0.3f, "30%"},
                                               {"Slider Graphics", 1.0f, "Medium"}}) {
        On<Slider>(slider)->SetValue(value);
        EXPECT_EQ(On<TextLabel>(fmt::format("{}/Readout", slider))->text, shown) << slider;
    }
}

}  // namespace
}  // namespace Tarnwick
