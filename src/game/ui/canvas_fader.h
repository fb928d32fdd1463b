#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Fades the alpha group on its object in or out, in real time.
class CanvasFader : public Component {
public:
    float fadeInDelay = 0;
    float fadeOutDelay = 0;
    float fadeInDuration = 0.5f;
    float fadeOutDuration = 0.5f;

    static void Describe(Description<CanvasFader>& self);

    void FadeIn() { Run(Fade(0, 1, fadeInDelay, fadeInDuration)); }
    void FadeOut() { Run(Fade(1, 0, fadeOutDelay, fadeOutDuration)); }

private:
    Sequence Fade(float start, float end, float delay, float duration);
};

}  // namespace Tarnwick
