#pragma once

#include "game/ui/settings_selectable.h"

namespace Engine {
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

class SettingsManager;

/// Steps through the approved resolutions, with an arrow on each side that has more.
class SettingsResolution : public SettingsSelectable {
public:
    Ref<SettingsManager> settingsManager;
    Ref<TextLabel> resolutionLabel;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;

    static void Describe(Description<SettingsResolution>& self);

    void InputLeft() override { Step(-1, "right"); }
    void InputRight() override { Step(1, "left"); }
    void ApplyChange();

private:
    void OnEnable() override;

    /// The trigger names the way in which the text slides.
    void Step(int way, std::string_view trigger);
    void Show();

    int selectedResolution = 0;
};

}  // namespace Tarnwick
