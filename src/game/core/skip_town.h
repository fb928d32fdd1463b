#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Shows the load screen when the first player joins.
class SkipTown : public Component {
public:
    World worldType = World::Lab;
    int levelNumber = 1;

    static void Describe(Description<SkipTown>& self);

private:
    void OnStart() override { Run(Begin()); }

    Sequence Begin();
    void PlayerAdded();

    bool hasFired = false;
};

}  // namespace Tarnwick
