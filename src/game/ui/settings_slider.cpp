/*
 * Ties one slider to one setting, chosen by sliderType. OnCreate shows the saved value,
 * SliderChanged hands each new one to the settings manager, and SliderReset goes back to the value
 * of a fresh record. Resolution is the exception: moving the slider only previews a size by its
 * index, and ApplyResolutionChange sets it, by way of a button that OfferApply shows while the
 * preview differs from the record.
 */
#include "game/ui/settings_slider.h"

#include "engine/render/graphics.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_label.h"
#include "game/core/global_save.h"
#include "game/players/player_manager.h"
#include "game/ui/settings_manager.h"

namespace Tarnwick {
namespace {

// Takes the record as a parameter, so that it reads the live settings and fresh defaults alike.
// Resolution is not a single number and gives 0.
float SettingIn(const GlobalSave& save, SettingsSliderType type) {
    switch (type) {
        case SettingsSliderType::GraphicsQuality: return save.graphicsQuality;
        case SettingsSliderType::Brightness: return save.brightness;
        case SettingsSliderType::Music: return save.musicVolume;
        case SettingsSliderType::Sound: return save.sfxVolume;
        case SettingsSliderType::Contrast: return save.contrast;
        case SettingsSliderType::Resolution: break;
    }
    return 0;
}

}  // namespace

void SettingsSlider::Describe(Description<SettingsSlider>& self) {
    self.Field("sliderType", &SettingsSlider::sliderType);
    self.Field("displayLabel", &SettingsSlider::displayLabel);
    self.Field("applyButton", &SettingsSlider::applyButton);
    self.Field("readout", &SettingsSlider::readout);
    self.Operation("SliderChanged", &SettingsSlider::SliderChanged);
    self.Operation("SliderReset", &SettingsSlider::SliderReset);
    self.Operation("ApplyResolutionChange", &SettingsSlider::ApplyResolutionChange);
}

void SettingsSlider::OnCreate() {
    mySlider = Get<Slider>();
    // Without a player manager there is no record, and the slider keeps the value it was made with.
    if (SettingsManager::Instance() && PlayerManager::Instance()) {
        if (sliderType == SettingsSliderType::Resolution) return PrepareResolutions();
        mySlider->SetValue(SettingIn(LiveSave(), sliderType));
    }
    ShowReadout();
}

void SettingsSlider::SliderChanged(float value) {
    const Ref<SettingsManager> settings = SettingsManager::Instance();
    if (!settings) return ShowReadout();
    switch (sliderType) {
        case SettingsSliderType::GraphicsQuality:
            settings->SetQualityLevel(value);
            // SetQualityLevel leaves the record alone, so the level that Graphics reports is saved
            // here.
            if (PlayerManager::Instance()) LiveSave().graphicsQuality = Graphics().Quality();
            break;
        case SettingsSliderType::Resolution: ShowResolution(TruncateToInt(value)); break;
        case SettingsSliderType::Brightness: settings->SetBrightness(value); break;
        case SettingsSliderType::Contrast: settings->SetContrast(value); break;
        case SettingsSliderType::Music: settings->SetMusicVolume(value); break;
        // Effects and interface share this slider but have separate buses, so both are set.
        case SettingsSliderType::Sound:
            settings->SetSoundVolume(value);
            settings->SetUIVolume(value);
            break;
    }
    ShowReadout();
}

void SettingsSlider::SliderReset() {
    if (sliderType == SettingsSliderType::Resolution) return ShowSavedResolution();
    const float fresh = SettingIn(GlobalSave(), sliderType);
    mySlider->SetValue(fresh);
    // Called directly, so the value is applied whether or not SetValue reports a change.
    SliderChanged(fresh);
}

void SettingsSlider::ApplyResolutionChange() {
    // The slider's index is used on the manager's list, so both lists must keep the same order.
    SettingsManager::Instance()->SetResolution(TruncateToInt(mySlider->GetValue()));
    // The selection would be stranded on the button when that goes.
    mySlider->Select();
    ShowSavedResolution();
}

void SettingsSlider::PrepareResolutions() {
    const Ref<SettingsManager> settings = SettingsManager::Instance();
    // The links are noted before OfferApply changes them, so that it can put them back.
    selectOnDown = mySlider->navigation.down;
    if (selectOnDown) belowApplyNavUp = selectOnDown->navigation.up;
    approvedResolutions = settings->GetResolutions();
    mySlider->SetMaxValue(std::ssize(approvedResolutions) - 1);
    // GetResolutions approves no zero size, so this sets and saves the usual picture.
    if (IndexOf(approvedResolutions, LiveSave().resolution) < 0) settings->SetResolution(Vec2(0));
    ShowSavedResolution();
}

void SettingsSlider::ShowSavedResolution() {
    if (const int saved = IndexOf(approvedResolutions, LiveSave().resolution); saved >= 0) {
        mySlider->SetValue(saved);
        ShowResolution(saved);
    }
    // Also covers a saved size that is not on the list, when slider and label keep what they show.
    OfferApply(false);
}

void SettingsSlider::ShowResolution(int index) {
    if (!HasIndex(approvedResolutions, index)) return;
    const Vec2 size = approvedResolutions[index];
    displayLabel->SetText(fmt::format("{} x {}", size.x, size.y));
    OfferApply(size != LiveSave().resolution);
}

void SettingsSlider::ShowReadout() {
    if (!readout) return;
    // The percentage is of the end farther from zero: from -3 to 3, a value of 1.5 reads +50% and
    // -1.5 reads -50%; from 0 to 2, a value of 1 reads 50%.
    const float reach = std::max(std::abs(mySlider->MinValue()), std::abs(mySlider->MaxValue()));
    const int percent = reach > 0 ? RoundToInt(mySlider->GetValue() / reach * 100) : 0;
    // About a middle, a rise is told from a fall by its sign.
    const std::string_view sign = mySlider->MinValue() < 0 && percent > 0 ? "+" : "";
    readout->SetText(fmt::format("{}{}%", sign, percent));
}

void SettingsSlider::OfferApply(bool offered) {
    applyButton->Object().SetActive(offered);
    applyButton->SetInteractable(offered);
    // Navigation runs through the button while it is offered and past it otherwise.
    mySlider->navigation.down = offered ? applyButton : selectOnDown;
    if (selectOnDown) selectOnDown->navigation.up = offered ? applyButton : belowApplyNavUp;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsSlider>;
