#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Selectable;
class Slider;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

enum class SettingsSliderType { GraphicsQuality, Resolution, Brightness, Music, Sound };

/// Ties the slider beside it to a setting.
class SettingsSlider : public Component {
public:
    SettingsSliderType sliderType = SettingsSliderType::GraphicsQuality;
    Ref<TextLabel> displayLabel;  ///< For a resolution only, like the next.
    Ref<Selectable> applyButton;  ///< Comes between the slider and the control below while there is a change to apply.
    Ref<TextLabel> readout;       ///< Of a volume: shows it as a percentage.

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
    void ShowVolume(float value);

    Ref<Slider> mySlider;
    std::vector<Vec2> approvedResolutions;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> belowApplyNavUp;
};

}  // namespace Tarnwick
