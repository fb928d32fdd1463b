/*
 * Drives the alpha of a canvas group from one value to another as a sequence, which `FadeIn` and
 * `FadeOut` start with opposite ends and their own timings.
 */
#include "game/ui/canvas_fader.h"

#include "engine/widgets/canvas_group.h"

namespace Tarnwick {

void CanvasFader::Describe(Description<CanvasFader>& self) {
    self.Field("fadeInDelay", &CanvasFader::fadeInDelay);
    self.Field("fadeOutDelay", &CanvasFader::fadeOutDelay);
    self.Field("fadeInDuration", &CanvasFader::fadeInDuration);
    self.Field("fadeOutDuration", &CanvasFader::fadeOutDuration);
    self.Operation("FadeIn", &CanvasFader::FadeIn);
    self.Operation("FadeOut", &CanvasFader::FadeOut);
}

Sequence CanvasFader::Fade(float start, float end, float delay, float duration) {
    const auto apply = [=, group = Get<CanvasGroup>()](float fraction) { group->alpha = Lerp(start, end, fraction); };
    // The start value applies before the delay, so a delayed fade-in stays invisible while it
    // waits.
    apply(0);
    co_await RealSeconds(delay);
    co_await Tween(duration, apply, Timing::Real);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CanvasFader>;
