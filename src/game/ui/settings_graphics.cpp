/*
 * Steps the saved quality level round in a ring, shows the caption for it and, on a click, has the
 * settings manager apply it.
 */
#include "game/ui/settings_graphics.h"

#include "engine/render/graphics.h"
#include "game/players/player_manager.h"
#include "game/ui/settings_manager.h"

namespace Tarnwick {

void SettingsGraphics::Describe(Description<SettingsGraphics>& self) {
    self.Field("settingsManager", &SettingsGraphics::settingsManager);
    self.Field("graphicsModeObjects", &SettingsGraphics::graphicsModeObjects);
    self.Operation("ChangeGraphics", &SettingsGraphics::ChangeGraphics);
}

void SettingsGraphics::OnCreate() {
    // With false, the saved level is only shown here, not applied.
    if (PlayerManager::Instance()) SetGraphicsQuality(LiveSave().graphicsQuality, false);
}

void SettingsGraphics::ChangeGraphics() {
    if (!PlayerManager::Instance()) return;
    const int quality = LiveSave().graphicsQuality;
    // The top level is followed by 0; those below it go up by one.
    SetGraphicsQuality(quality < GraphicsService::kTopQuality ? quality + 1 : 0, true);
}

void SettingsGraphics::SetGraphicsQuality(int quality, bool apply) {
    if (!PlayerManager::Instance()) return;
    // The record is written here because SetQualityLevel leaves it alone.
    LiveSave().graphicsQuality = quality;
    for (int level = 0; level < std::ssize(graphicsModeObjects); ++level) {
        graphicsModeObjects[level]->SetActive(level == quality);
    }
    if (apply) settingsManager->SetQualityLevel(quality);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SettingsGraphics>;
