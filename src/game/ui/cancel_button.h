/*
 * Turns the selection callbacks of a control into events and remembers between them whether it is
 * selected.
 */
#pragma once

#include "engine/audio/sound_path.h"
#include "engine/widgets/selection_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Makes calls when its control is selected, left, or cancelled.
class CancelButton : public Component, public SelectionListener {
public:
    SceneEvent onCancel;
    SceneEvent onSelected;
    SceneEvent onDeselect;
    SoundPath audioCancelSound = "event:/UI/Menu_Cancel";

    static void Describe(Description<CancelButton>& self);

private:
    // `onDeselect` is not raised here. After the reset, cancel is ignored until the control is
    // selected again.
    void OnDisable() override { isSelected = false; }
    void OnSelect() override;
    void OnDeselect() override;
    void OnCancel() override;

    bool isSelected = false;
};

}  // namespace Tarnwick
