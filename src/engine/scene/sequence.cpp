/*
 * Connects `co_await` to the runs and the scheduler. Awaiting a sequence stacks it on the caller's
 * run, awaiting a handle makes the caller's run a follower, and awaiting a Wait queues it. Nothing
 * is resumed here.
 */
#include "engine/scene/sequence.h"

#include "engine/scene/clock.h"
#include "engine/scene/scheduler.h"

namespace Engine {

void Sequence::await_suspend(Frame caller) {
    caller.promise().run->Enter(std::move(*this));
}

bool SequenceHandle::IsRunning() const {
    const auto running = run.lock();
    return running && !running->HasEnded();
}

void SequenceHandle::Stop() const {
    if (const auto running = run.lock()) running->Stop();
}

void SequenceHandle::await_suspend(Sequence::Frame caller) const {
    // The lock succeeds because await_ready has just found the sequence running.
    run.lock()->AddFollower(*caller.promise().run);
}

void Wait::await_suspend(Sequence::Frame caller) const {
    World::Current().Get<Scheduler>().Add(*caller.promise().run, *this);
}

Sequence Tween(float seconds, std::function<void(float)> apply, Timing timing) {
    // A duration of 0 skips the loop and its division. With 1 second and frames of 0.4, `apply`
    // gets 0, 0.4, 0.8 and then 1.
    for (float elapsed = 0; elapsed < seconds;) {
        apply(elapsed / seconds);
        co_await NextFrame();
        elapsed += timing == Timing::Game ? Time().Delta() : Time().RealDelta();
    }
    apply(1);
}

Sequence After(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

Sequence Until(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

}  // namespace Engine
