#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The state of a piece that is saved with its level.
struct FossilPieceProperties {
    float currentDurability = 3;
    float maxDurability = 3;
    float currentDirtiness = 3;  ///< Layers of dirt; a brush stroke takes one.
    float maxDirtiness = 3;
    float mossAmount = 0;  ///< Up to 1; negative once moss has been brushed away.
    bool initilized = false;
    World worldType = World::Lab;  ///< Whose rock it wears. A piece of the lab takes the world that it starts in.

    static void Describe(Description<FossilPieceProperties>& self);

    /// False for numbers that no piece can have, as a damaged file may hold.
    bool IsUsable() const;
    bool IsDamaged() const { return currentDurability < maxDurability; }
    bool IsDirty() const { return currentDirtiness > 0; }
    /// The share of its full value that the piece fetches, from 0 to 1.
    float Condition() const;
};

}  // namespace Tarnwick
