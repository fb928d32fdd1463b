#pragma once

#include "engine/widgets/selection_listener.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// Makes calls when a player pushes left or right on its control, which is how a picker of the settings is turned.
/// Up and down are left to the control, to move the selection on.
class SidewaysRelay : public Component, public SelectionListener {
public:
    SceneEvent onLeft;
    SceneEvent onRight;

    static void Describe(Description<SidewaysRelay>& self);

private:
    void OnMove(MoveDirection direction) override;
};

}  // namespace Tarnwick
