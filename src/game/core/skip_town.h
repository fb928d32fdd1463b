#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Shows the load screen when the first player joins, for half a second of game time.
class SkipTown : public Component {
public:
    World worldType = World::Lab;
    int levelNumber = 1;

    static void Describe(Description<SkipTown>& self);

    /// Loads nothing: it puts the load screen away again, unless a scene load has begun meanwhile.
    void LoadItNow();

private:
    void OnStart() override { Run(Begin()); }

    Sequence Begin();
    void PlayerAdded();

    bool hasFired = false;
};

}  // namespace Tarnwick
