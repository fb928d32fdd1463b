#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Has the cut-out figure on its object play one clip, then loop another.
class CutoutSequencer : public Component {
public:
    std::string firstAnimation;
    float delay = 0;  ///< Game seconds for which the first pose is held.
    std::string loopAnimation;

    static void Describe(Description<CutoutSequencer>& self);

private:
    void OnStart() override { Run(Play()); }

    Sequence Play();
};

}  // namespace Tarnwick
