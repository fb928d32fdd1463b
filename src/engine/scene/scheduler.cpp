/*
 * Resumes sequences and keeps them while they wait. A SequenceRun holds a stack of nested
 * sequences and resumes the innermost; one that awaits a Wait puts its run into a queue of the
 * Scheduler, and World::RunFrame works through the queues at fixed moments of the frame. The
 * queues share ownership, so a waiting run stays alive.
 */
#include "engine/scene/scheduler.h"

#include "engine/scene/clock.h"

namespace Engine {

void SequenceRun::Enter(Sequence sequence) {
    sequence.frame.promise().run = this;
    stack.push_back(std::move(sequence));
}

void SequenceRun::Resume() {
    if (ended) return;
    executing = true;
    bool waiting = false;
    while (!ended && !waiting && !stack.empty()) {
        const size_t depth = stack.size();
        if (!Guarded(Referent::WithId(owner), [this] { ResumeInnermost(); })) ended = true;
        // An awaited sequence makes the stack deeper and a finished one makes it shallower; both
        // go on at once. An unchanged depth means a real wait. For example, 1, 2, 1 is a caller
        // that entered a sequence and got control back.
        waiting = stack.size() == depth;
    }
    executing = false;

    if (stack.empty()) {
        ended = true;
        for (const auto& follower : std::exchange(followers, {})) follower->Resume();
    } else if (ended) {
        Unwind();
    }
}

void SequenceRun::ResumeInnermost() {
    // A copy, because resuming may push onto the stack and move its elements.
    const Sequence::Frame frame = stack.back().frame;
    const Identity self = frame.promise().self;
    if (self != Identity{} && !Referent::WithId(self)) ThrowDeadReference(true);
    frame.resume();
    if (!frame.done()) return;
    if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    stack.pop_back();
}

void SequenceRun::Stop() {
    if (std::exchange(ended, true)) return;
    // A coroutine must not be destroyed while it executes, so a stop from inside only sets the
    // flag, and Resume unwinds after the next suspension.
    if (!executing) Unwind();
}

// Destroys the innermost first, an order that clearing the vector would not promise.
void SequenceRun::Unwind() {
    while (!stack.empty()) stack.pop_back();
    // Whoever stopped this one may be in the middle of anything, so its followers go on in a frame of their own.
    for (const auto& follower : std::exchange(followers, {})) {
        World::Current().Get<Scheduler>().Add(*follower, NextFrame());
    }
}

void Scheduler::Add(SequenceRun& run, Wait wait) {
    const Clock& clock = Time();
    switch (wait.what) {
        case Wait::For::Step: afterStep.push_back(run.shared_from_this()); break;
        case Wait::For::FrameEnd: atFrameEnd.push_back(run.shared_from_this()); break;
        case Wait::For::GameTime:
            timed.push_back({run.shared_from_this(), clock.frameCount, false, clock.now + wait.seconds});
            break;
        case Wait::For::RealTime:
            timed.push_back({run.shared_from_this(), clock.frameCount, true, clock.realNow + wait.seconds});
            break;
    }
}

void Scheduler::ResumeInFrame() {
    const Clock& clock = Time();
    Queue due;
    std::erase_if(timed, [&](const TimedWait& wait) {
        if (wait.run->HasEnded()) return true;
        // NextFrame is a real-time wait of 0 seconds, which is due at once. This holds it back:
        // begun in frame 10, it resumes in frame 11.
        if (wait.begunInFrame == clock.frameCount) return false;
        if ((wait.realTime ? clock.realNow : clock.now) < wait.until) return false;
        due.push_back(wait.run);
        return true;
    });
    // Resumed only after the erasing, because a resumed sequence may add to `timed`.
    ResumeAll(due);
}

void Scheduler::ResumeAll(Queue& queue) {
    // The queue is emptied first, so a sequence that waits for the same moment again gets its turn
    // next time.
    for (const auto& run : std::exchange(queue, {})) run->Resume();
}

}  // namespace Engine
