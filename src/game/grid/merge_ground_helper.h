#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Gives a level its solid ground when a player joins it before any load has.
class MergeGroundHelper : public Component {
private:
    void OnStart() override;
};

}  // namespace Tarnwick
