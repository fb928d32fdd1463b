#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The only thing in "EmptyScene": ends the run, loader and players included, and begins again at the title.
class LoadScene : public Component {
private:
    void OnStart() override { Run(StartOver()); }

    Sequence StartOver();
};

}  // namespace Tarnwick
