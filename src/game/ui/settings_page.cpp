/*
 * Runs the pause menu's settings, where entries open a sub-page or a question and cancel leads
 * back. OpenSubPage and SetConfirm go through EnterMenu, which notes the selected entry, and
 * LeaveMenu selects it again, while FocusCanvas fades from one panel to the next. RefreshSliders
 * fills the sliders before a sub-page shows. Resolution and full screen wait in selectedResolution
 * and selectFullscreen until ApplyResolution saves and applies both.
 */
#include "game/ui/settings_page.h"

#include "engine/render/graphics.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/selection.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_label.h"
#include "game/core/global_save.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"
#include "game/ui/pause_screen.h"
#include "game/ui/settings_confirmation.h"

namespace Tarnwick {
namespace {

// Indexed by the quality that Graphics reports, so each level that can be set needs a name here.
constexpr std::array kQualityNames{"Low", "Medium", "High"};

// Leaves the old canvas time to fade, then takes as long again: with 0.3 seconds, the new one
// starts at 0.3 and is full at 0.6.
Sequence FadeInAfter(Ref<CanvasGroup> canvas, float seconds) {
    co_await RealSeconds(seconds);
    canvas->FadeTo(1, seconds);
}

}  // namespace

void SettingsPage::Describe(Description<SettingsPage>& self) {
    self.Base<SettingsManager>();
    self.Field("sliders", &SettingsPage::sliders);
    self.Field("firstSelect", &SettingsPage::firstSelect);
    self.Field("firstSelectGraphics", &SettingsPage::firstSelectGraphics);
    self.Field("firstSelectSettings", &SettingsPage::firstSelectSettings);
    self.Field("menuConfirmation", &SettingsPage::menuConfirmation);
    self.Field("quitConfirmation", &SettingsPage::quitConfirmation);
    self.Field("eraseConfirmation", &SettingsPage::eraseConfirmation);
    self.Field("canvasGraphics", &SettingsPage::canvasGraphics);
    self.Field("canvasSettings", &SettingsPage::canvasSettings);
    self.Field("canvasResting", &SettingsPage::canvasResting);
    self.Field("canvases", &SettingsPage::canvases);
    self.Field("fadeTime", &SettingsPage::fadeTime);
    self.Field("qualityReadout", &SettingsPage::qualityReadout);
    self.Field("resolutionsSlider", &SettingsPage::resolutionsSlider);
    self.Field("resolutionReadout", &SettingsPage::resolutionReadout);
    self.Field("onOpen", &SettingsPage::onOpen);
    self.Field("onClose", &SettingsPage::onClose);
    self.Operation("Close", &SettingsPage::Close);
    self.Operation("OnButtonCancel", &SettingsPage::OnButtonCancel);
    self.Operation("OnButtonResume", &SettingsPage::OnButtonResume);
    self.Operation("OnButtonGraphics", &SettingsPage::OnButtonGraphics);
    self.Operation("OnButtonSettings", &SettingsPage::OnButtonSettings);
    self.Operation("OnButtonCredits", &SettingsPage::OnButtonCredits);
    self.Operation("SetMenuConfirm", &SettingsPage::SetMenuConfirm);
    self.Operation("SetQuitConfirm", &SettingsPage::SetQuitConfirm);
    self.Operation("SetEraseConfirm", &SettingsPage::SetEraseConfirm);
    self.Operation("SaveAndQuit", &SettingsPage::SaveAndQuit);
    self.Operation("ChangeResolutionSlider", &SettingsPage::ChangeResolutionSlider);
    self.Operation("ApplyResolution", &SettingsPage::ApplyResolution);
    self.Operation("ChangeQualitySlider", &SettingsPage::ChangeQualitySlider);
}

void SettingsPage::OnCreate() {
    // OnEnable takes the slider's range from this list, so it is filled on creation.
    GetResolutions();
    PauseScreen::OnResume.Subscribe(this, &SettingsPage::Close);
}

void SettingsPage::OnEnable() {
    onOpen.Raise();
    // LeaveMenu selects whatever is noted here, so a reopened page starts on its first entry.
    lastSelectedMenu = firstSelect;
    LeaveMenu();
    for (const Ref<CanvasGroup>& canvas : canvases) canvas->SetAlpha(canvas == canvasResting ? 1 : 0);

    if (resolutionsSlider) {
        resolutionsSlider->SetMaxValue(std::ssize(approvedResolutions) - 1);
        resolutionsSlider->SetValue(GetIndexOfCurrentResolution());
    }
    // The pending choices start from what the screen has now, not from those left by an earlier
    // visit.
    selectedResolution = GetIndexOfCurrentResolution();
    selectFullscreen = Graphics().IsFullScreen();
}

void SettingsPage::OnDisable() {
    Selection().Select({});
}

void SettingsPage::Close() {
    // A page that is already closed does not raise onClose a second time.
    if (!Object().IsActiveSelf()) return;
    Object().SetActive(false);
    onClose.Raise();
}

void SettingsPage::OnButtonCancel() {
    if (!inMenu) return OnButtonResume();
    FocusCanvas(canvasResting);
    LeaveMenu();
}

void SettingsPage::OnButtonResume() {
    PauseScreen::Instance()->ClosePauseScreen();
}

void SettingsPage::OnButtonCredits() {
    OnButtonResume();
    Loader::Instance()->GoToCredits();
}

void SettingsPage::SaveAndQuit() {
    Loader::Instance()->SaveAndQuit();
}

void SettingsPage::OpenSubPage(Ref<CanvasGroup> canvas, Ref<SceneObject> focus) {
    RefreshSliders();
    EnterMenu(focus);
    FocusCanvas(canvas);
}

void SettingsPage::SetConfirm(Ref<SettingsConfirmation> box, bool enabled) {
    if (!enabled) {
        box->Close();
        return LeaveMenu();
    }
    // The pointer can get here straight from a sub-page.
    if (inMenu) FocusCanvas(canvasResting);
    // Nothing stays selected while the question is open, since the box reads the buttons itself.
    EnterMenu({});
    box->Open();
}

void SettingsPage::EnterMenu(Ref<SceneObject> focus) {
    inMenu = true;
    // Noted before the selection moves, or LeaveMenu would return to the new focus.
    lastSelectedMenu = Selection().Selected();
    Selection().Select(focus);
}

void SettingsPage::LeaveMenu() {
    inMenu = false;
    Selection().Select(lastSelectedMenu);
}

void SettingsPage::FocusCanvas(Ref<CanvasGroup> target) {
    // A turn still waiting would otherwise fade its own canvas in over the new target.
    turning.Stop();
    for (const Ref<CanvasGroup>& canvas : canvases) canvas->FadeTo(0, fadeTime);
    if (target) turning = Run(FadeInAfter(target, fadeTime));
}

void SettingsPage::RefreshSliders() {
    for (const Ref<Slider>& slider : sliders) {
        if (!slider) continue;
        // A slider whose name is not known keeps its value.
        if (const std::optional<float> value = SettingShownBy(slider->Name())) slider->SetValue(*value);
    }
}

// Names are matched exactly, so renaming a slider's object cuts it off from its setting. Quality,
// resolution and full screen come from Graphics, the rest from the record.
std::optional<float> SettingsPage::SettingShownBy(std::string_view sliderName) const {
    if (sliderName == "Slider Graphics") return Graphics().Quality();
    if (sliderName == "Slider Resolution") return GetIndexOfCurrentResolution();
    if (sliderName == "Slider Fullscreen") return Graphics().IsFullScreen() ? 1 : 0;
    if (sliderName == "Slider Music") return GetMusicVolume();
    if (sliderName == "Slider Sound") return GetSoundVolume();
    if (sliderName == "Slider Vibration") return GetVibration();
    if (sliderName == "Slider Brightness") return GetBrightness();
    if (sliderName == "Slider Contrast") return GetContrast();
    return std::nullopt;
}

void SettingsPage::ChangeResolutionSlider(float res) {
    // The sign is tested before truncation, which would turn -0.5 into the valid index 0.
    if (res < 0 || !HasIndex(approvedResolutions, TruncateToInt(res))) return;
    selectedResolution = TruncateToInt(res);
    if (resolutionReadout) resolutionReadout->SetText(GetResolutionString(approvedResolutions[selectedResolution]));
}

void SettingsPage::ApplyResolution() {
    if (!HasIndex(approvedResolutions, selectedResolution)) return;
    // Both choices go into the record first, since ApplySavedSettings takes them from there;
    // SetFullscreen would only note the choice again.
    LiveSave().SetResolution(approvedResolutions[selectedResolution]);
    LiveSave().fullscreen = selectFullscreen;
    ApplySavedSettings();
}

void SettingsPage::ChangeQualitySlider(float value) {
    if (value < 0) return;
    SetQualityLevel(value);
    // The record takes the level that Graphics reports after the change, which the readout then
    // names.
    if (PlayerManager::Instance()) LiveSave().graphicsQuality = Graphics().Quality();
    qualityReadout->SetText(kQualityNames[Graphics().Quality()]);
}

// The reset changes the values behind the sliders, so they have to be filled again.
void SettingsPage::ResetGraphicsSave() {
    SettingsManager::ResetGraphicsSave();
    RefreshSliders();
}

void SettingsPage::ResetSettingsSave() {
    SettingsManager::ResetSettingsSave();
    RefreshSliders();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsPage>;
