#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Asks for a join while a level or the lab stands open with nobody in it, as after everybody has gone home idle.
class JoinHint : public Component {
public:
    float delay = 1;  ///< Seconds of an empty level before it shows.
    float fadeTime = 0.4f;

    static void Describe(Description<JoinHint>& self);

private:
    void OnFrame() override;

    float emptySince = -1;
};

}  // namespace Tarnwick
