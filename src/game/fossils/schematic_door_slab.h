#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The floor under a door's outlines. Pieces are dragged across it, so it is only ever a picture.
class SchematicDoorSlab : public Component {
private:
    void OnCreate() override;
};

}  // namespace Tarnwick
