// The level's look, with the player's picture settings laid over it.

#include "engine/render/camera.h"
#include "engine/render/decal_projector.h"
#include "engine/render/graphics.h"
#include "game/camera/player_camera.h"
#include "game/core/global_save.h"
#include "game/core/world_config.h"

namespace Tarnwick {
namespace {

/// By quality level.
constexpr int kAntialiasingPresets[] = {3, 3, 4};

}  // namespace

void PlayerCamera::ConfigurePostProcess() {
    focusRegions.clear();
    // Gathered before the quality settings are applied below, which go through this list.
    decalProjectors = FindAll<DecalProjector>();
    const Ref<WorldConfig> worldConfig = FindFirst<WorldConfig>();
    if (!worldConfig) return;

    levelProfile = worldConfig->profile;
    // The settings are written into this copy, so the level's own values stay available as the
    // base. Without a profile, both setters return early.
    thisCamera->profile = levelProfile ? Asset<PostProfile>::Make(*levelProfile) : nullptr;
    SetPostProcessBrightnessContrast();
    SetPostProcessQualitySettings(Graphics().Quality());
}

void PlayerCamera::SetPostProcessBrightnessContrast() {
    if (!levelProfile) return;
    // Adds to the level's value and not to the copy's, so repeated calls don't pile up: 1.0 with a
    // brightness of 0.2 gives 1.2 every time.
    thisCamera->profile->exposure = levelProfile->exposure + LiveSave().brightness;
    thisCamera->profile->contrast = levelProfile->contrast + LiveSave().contrast;
}

void PlayerCamera::SetPostProcessQualitySettings(int quality) {
    if (!levelProfile) return;
    thisCamera->profile->antialiasing = true;
    // A quality outside the table keeps the preset already in the copy.
    if (HasIndex(kAntialiasingPresets, quality))
        thisCamera->profile->antialiasingPreset = kAntialiasingPresets[quality];
    if (quality != 0) return;
    EraseDead(decalProjectors);
    for (const Ref<DecalProjector>& projector : decalProjectors) projector->Object().SetActive(false);
}

}  // namespace Tarnwick
