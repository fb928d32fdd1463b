/*
 * Queues two clips on one track of the object's cut-out animation, stopping its time for the delay
 * between the two calls.
 */
#include "game/ui/cutout_sequencer.h"

#include "engine/animation/cutout_animation.h"

namespace Tarnwick {

void CutoutSequencer::Describe(Description<CutoutSequencer>& self) {
    self.Field("firstAnimation", &CutoutSequencer::firstAnimation);
    self.Field("delay", &CutoutSequencer::delay);
    self.Field("loopAnimation", &CutoutSequencer::loopAnimation);
}

Sequence CutoutSequencer::Play() {
    const Ref<CutoutAnimation> cutout = Get<CutoutAnimation>();
    cutout->QueueAnimation(0, firstAnimation, false);
    // With no delay the time scale is not set to 0, so the first clip is not held.
    if (delay > 0) cutout->timeScale = 0;
    co_await Seconds(delay);
    cutout->timeScale = 1;
    cutout->QueueAnimation(0, loopAnimation, true);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CutoutSequencer>;
