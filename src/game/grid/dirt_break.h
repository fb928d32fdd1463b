#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// The sound and the dust of every tile that is hit or broken.
class DirtBreak : public Component {
public:
    Ref<SceneObject> softBreakPrefab, hardBreakPrefab, rockBreakPrefab;
    Ref<SceneObject> softDamagePrefab, hardDamagePrefab, rockDamagePrefab;
    SoundPath audioHit = "event:/SFX/Dig_PickaxeHit";
    SoundPath audioBreak = "event:/SFX/Dig_PickaxeBreak";
    float breakDelay = 3;  ///< The seconds that dust lasts.

    static void Describe(Description<DirtBreak>& self);

private:
    /// For soft, hard and rock.
    using Effects = std::array<Ref<SceneObject>, 3>;

    void OnStart() override;
    void Show(const SoundPath& audio, const Effects& effects, TileName kind, Vec3 position) const;
};

}  // namespace Tarnwick
