#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Where a player stands when a level has loaded. The elevator moves it to where that player last stood.
class SpawnPoint : public Component {
public:
    int playerID = 0;  ///< Of the input player.

    static void Describe(Description<SpawnPoint>& self);
    /// The first active one that is meant for that player.
    static Ref<SpawnPoint> Of(int playerID);
};

}  // namespace Tarnwick
