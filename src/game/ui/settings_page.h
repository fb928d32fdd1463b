#pragma once

#include "game/ui/settings_manager.h"

namespace Engine {
class CanvasGroup;
class Slider;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

class SettingsConfirmation;

/// The pause menu's spread of settings: a list of entries, each of which opens a sub-page or asks a question. It is
/// open while its object is active.
class SettingsPage : public SettingsManager {
public:
    std::vector<Ref<Slider>> sliders;  ///< Each shows the setting that its object is named for, like "Slider Music".
    Ref<SceneObject> firstSelect;
    Ref<SceneObject> firstSelectGraphics;
    Ref<SceneObject> firstSelectSettings;
    Ref<SettingsConfirmation> menuConfirmation;
    Ref<SettingsConfirmation> quitConfirmation;
    Ref<SettingsConfirmation> eraseConfirmation;
    Ref<CanvasGroup> canvasGraphics;
    Ref<CanvasGroup> canvasSettings;
    Ref<CanvasGroup> canvasResting;  ///< Fills the page while no sub-page does.
    std::vector<Ref<CanvasGroup>> canvases;
    float fadeTime = 0.3f;  ///< Real seconds.
    Ref<TextLabel> qualityReadout;
    Ref<Slider> resolutionsSlider;  ///< Optional, like the next.
    Ref<TextLabel> resolutionReadout;
    SceneEvent onOpen;
    SceneEvent onClose;

    static void Describe(Description<SettingsPage>& self);

    /// Back to the pause menu's first page.
    void Close();
    /// Leaves the sub-page, or else the pause.
    void OnButtonCancel();
    void OnButtonResume();
    void OnButtonGraphics() { OpenSubPage(canvasGraphics, firstSelectGraphics); }
    void OnButtonSettings() { OpenSubPage(canvasSettings, firstSelectSettings); }
    void OnButtonCredits();
    void SetMenuConfirm(bool enabled) { SetConfirm(menuConfirmation, enabled); }
    void SetQuitConfirm(bool enabled) { SetConfirm(quitConfirmation, enabled); }
    void SetEraseConfirm(bool enabled) { SetConfirm(eraseConfirmation, enabled); }
    void SaveAndQuit();

    /// These two only choose what `ApplyResolution` applies.
    void ChangeResolutionSlider(float res);
    void SetFullscreen(float fullscreen) override { selectFullscreen = fullscreen != 0; }
    void ApplyResolution();
    void ChangeQualitySlider(float value);
    void ResetGraphicsSave() override;
    void ResetSettingsSave() override;

private:
    // The page lives beside the game's own manager, so it keeps out of the rule that there is only one.
    void OnCreate() override;
    void OnDestroy() override {}
    void OnEnable() override;
    void OnDisable() override;

    void OpenSubPage(Ref<CanvasGroup> canvas, Ref<SceneObject> focus);
    void SetConfirm(Ref<SettingsConfirmation> box, bool enabled);
    void EnterMenu(Ref<SceneObject> focus);
    void LeaveMenu();
    void FocusCanvas(Ref<CanvasGroup> target);
    void RefreshSliders();
    std::optional<float> SettingShownBy(std::string_view sliderName) const;

    bool inMenu = false;  ///< A sub-page or a question is open.
    Ref<SceneObject> lastSelectedMenu;
    int selectedResolution = -1;
    bool selectFullscreen = false;
    SequenceHandle turning;
};

}  // namespace Tarnwick
