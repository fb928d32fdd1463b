#pragma once

#include <memory>
#include <vector>

#include "engine/scene/sequence.h"
#include "engine/scene/world.h"

namespace Engine {

/// A started sequence together with those that it is awaiting, innermost last.
class SequenceRun : public std::enable_shared_from_this<SequenceRun> {
public:
    explicit SequenceRun(Identity owner) : owner(owner) {}

    void Enter(Sequence sequence);
    /// Runs up to the next wait.
    void Resume();
    void Stop();
    bool HasEnded() const { return ended; }
    /// The follower goes on when this one ends.
    void AddFollower(SequenceRun& follower) { followers.push_back(follower.shared_from_this()); }

private:
    void ResumeInnermost();
    void Unwind();

    Identity owner;
    std::vector<Sequence> stack;
    std::vector<std::shared_ptr<SequenceRun>> followers;
    bool executing = false;
    bool ended = false;
};

/// The queues of waiting sequences. Each resumes its sequences in the order in which they began to wait.
class Scheduler : public Service {
public:
    void Add(SequenceRun& run, Wait wait);

    void ResumeAfterStep() { ResumeAll(afterStep); }
    void ResumeInFrame();
    void ResumeAtFrameEnd() { ResumeAll(atFrameEnd); }

private:
    using Queue = std::vector<std::shared_ptr<SequenceRun>>;

    struct TimedWait {
        std::shared_ptr<SequenceRun> run;
        int begunInFrame;
        bool realTime;
        double until;
    };

    static void ResumeAll(Queue& queue);

    Queue afterStep;
    Queue atFrameEnd;
    std::vector<TimedWait> timed;
};

}  // namespace Engine
