#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// On the camera: tells the nearest prop in front of each player that it is in the way.
class ClearViewToPlayers : public Component {
public:
    LayerMask rayMask;

    static void Describe(Description<ClearViewToPlayers>& self);

private:
    void OnFrame() override;
};

}  // namespace Tarnwick
