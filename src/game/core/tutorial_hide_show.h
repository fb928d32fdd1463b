#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Keeps its object only in a new game, or only in a continued one.
class TutorialHideShow : public Component {
public:
    bool isTutorialItem = false;

    static void Describe(Description<TutorialHideShow>& self);

    void SetObjects();

private:
    void OnStart() override { Run(Decide()); }

    Sequence Decide();
};

}  // namespace Tarnwick
