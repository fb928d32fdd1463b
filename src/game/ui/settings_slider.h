#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Selectable;
class Slider;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

enum class SettingsSliderType { GraphicsQuality, Resolution, Brightness, Music, Sound, Contrast };

/// Ties the slider beside it to a setting.
class SettingsSlider : public Component {
public:
    SettingsSliderType sliderType = SettingsSliderType::GraphicsQuality;
    Ref<TextLabel> displayLabel;  ///< For a resolution only, like the next.
    Ref<Selectable> applyButton;  ///< Comes between the slider and the control below while there is a change to apply.
    /// Shows the value as a share of the slider's reach: 0% to 100%, or -100% to +100% about a middle of 0.
    Ref<TextLabel> readout;

    static void Describe(Description<SettingsSlider>& self);

    void SliderChanged(float value);
    void SliderReset();
    void ApplyResolutionChange();

private:
    void OnCreate() override;

    void PrepareResolutions();
    void ShowSavedResolution();
    void ShowResolution(int index);
    void OfferApply(bool offered);
    void ShowReadout();

    Ref<Slider> mySlider;
    std::vector<Vec2> approvedResolutions;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> belowApplyNavUp;
};

}  // namespace Tarnwick
