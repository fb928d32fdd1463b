#pragma once

#include "engine/audio/sound_path.h"
#include "engine/widgets/selection_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Ticks, and makes calls, when the selection comes to its control.
class SelectSound : public Component, public SelectionListener {
public:
    SoundPath audioSelectSound = "event:/UI/Menu_Move";
    SceneEvent onSelect;

    static void Describe(Description<SelectSound>& self);

private:
    void OnSelect() override;
};

}  // namespace Tarnwick
