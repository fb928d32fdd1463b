#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Destroys its object when the level is left.
class DestroyOnLevelChange : public Component {
private:
    void OnStart() override;
};

}  // namespace Tarnwick
