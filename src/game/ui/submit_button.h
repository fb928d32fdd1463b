#pragma once

#include "engine/widgets/selection_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Passes on to content that its control was selected, left or submitted.
class SubmitButton : public Component, public SelectionListener {
public:
    SceneEvent onSubmit;
    SceneEvent onSelected;
    SceneEvent onDeselect;

    static void Describe(Description<SubmitButton>& self);

private:
    void OnSelect() override;
    void OnDeselect() override;
    void OnSubmit() override;
    void OnDisable() override { isSelected = false; }

    bool isSelected = false;
};

}  // namespace Tarnwick
