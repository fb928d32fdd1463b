#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

class SettingsManager;

/// Goes round the quality levels from one button, and shows the caption of the one in force.
class SettingsGraphics : public Component {
public:
    Ref<SettingsManager> settingsManager;
    std::vector<Ref<SceneObject>> graphicsModeObjects;  ///< A caption for each level, from the lowest.

    static void Describe(Description<SettingsGraphics>& self);

    void ChangeGraphics();
    void SetGraphicsQuality(int quality, bool apply);

private:
    void OnCreate() override;
};

}  // namespace Tarnwick
