#pragma once

#include "engine/audio/sound_path.h"
#include "engine/widgets/selection_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Ticks, and makes calls, when the selection comes to its control; and ticks as its control is pushed sideways or
/// pressed, if it has a sound for that.
class SelectSound : public Component, public SelectionListener {
public:
    SoundPath audioSelectSound = "event:/UI/Menu_Move";
    SoundPath audioSideways;  ///< When a player pushes left or right on it, as on a slider.
    SoundPath audioSubmit;    ///< When a player presses on it, as on a picker turned by presses.
    SceneEvent onSelect;

    static void Describe(Description<SelectSound>& self);

private:
    void OnSelect() override;
    void OnMove(MoveDirection direction) override;
    void OnSubmit() override;
    void Play(const SoundPath& sound);
};

}  // namespace Tarnwick
