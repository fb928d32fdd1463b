/*
 * Lets the player browse the manager's approved resolutions by index and apply the one shown.
 * OnEnable picks the starting index, Step moves it and Show redraws; the screen itself changes
 * only in ApplyChange.
 */
#include "game/ui/settings_resolution.h"

#include "engine/widgets/text_label.h"
#include "game/ui/settings_manager.h"

namespace Tarnwick {

void SettingsResolution::Describe(Description<SettingsResolution>& self) {
    self.Base<SettingsSelectable>();
    self.Field("settingsManager", &SettingsResolution::settingsManager);
    self.Field("resolutionLabel", &SettingsResolution::resolutionLabel);
    self.Field("leftArrow", &SettingsResolution::leftArrow);
    self.Field("rightArrow", &SettingsResolution::rightArrow);
    self.Operation("ApplyChange", &SettingsResolution::ApplyChange);
}

void SettingsResolution::OnEnable() {
    const std::vector<Vec2>& sizes = settingsManager->GetResolutions();
    if (sizes.empty()) return;
    const int saved = IndexOf(sizes, SettingsManager::GetSavedResolution());
    // A saved size that is not on the list starts at the last entry.
    selectedResolution = saved >= 0 ? saved : std::ssize(sizes) - 1;
    Show();
}

void SettingsResolution::ApplyChange() {
    settingsManager->SetResolution(selectedResolution);
}

void SettingsResolution::Step(int way, std::string_view trigger) {
    // The ends do not wrap: a step off the list changes nothing and sets no trigger.
    if (!HasIndex(settingsManager->approvedResolutions, selectedResolution + way)) return;
    selectedResolution += way;
    myAnimator.SetTrigger(trigger);
    Show();
}

// Needs selectedResolution to be a valid index, which OnEnable and Step see to beforehand.
void SettingsResolution::Show() {
    const std::vector<Vec2>& sizes = settingsManager->approvedResolutions;
    resolutionLabel->SetText(SettingsManager::GetResolutionString(sizes[selectedResolution]));
    leftArrow->SetActive(HasIndex(sizes, selectedResolution - 1));
    rightArrow->SetActive(HasIndex(sizes, selectedResolution + 1));
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsResolution>;
