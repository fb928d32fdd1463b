#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/base/ref.h"

namespace Engine {

class SequenceRun;

/// A timed action that reads top to bottom. It does nothing until a component runs it or another sequence awaits it;
/// awaited, it is part of the awaiting one and stops with it.
///
/// Take arguments by value, and never write a capturing lambda as a sequence. g++ 12 miscompiles `co_await` inside a
/// condition, on a `?:`, and on a call with a temporary aggregate or lambda that owns memory: name the thing first.
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        promise_type() = default;
        /// Notes whose member function this is, so that it is never resumed on a destroyed object.
        /// Unconstrained, because g++ 12 gives the object a type that no constraint or conversion accepts.
        template <class First, class... Rest>
        promise_type(First&& first, Rest&&...) {
            if constexpr (std::is_convertible_v<decltype(&first), const Referent*>) self = first.Id();
        }

        Sequence get_return_object() { return Sequence(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        SequenceRun* run = nullptr;
        Identity self;
        std::exception_ptr failure;
    };
    using Frame = std::coroutine_handle<promise_type>;

    Sequence(Sequence&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Sequence() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return !frame; }
    void await_suspend(Frame caller);
    void await_resume() const {}

private:
    friend class SequenceRun;

    explicit Sequence(Frame frame) : frame(frame) {}

    Frame frame;
};

/// A running sequence, to stop or to await.
class SequenceHandle {
public:
    SequenceHandle() = default;
    explicit SequenceHandle(std::weak_ptr<SequenceRun> run) : run(std::move(run)) {}

    bool IsRunning() const;
    /// Safe from inside the sequence, which then ends at its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Sequence::Frame caller) const;
    void await_resume() const {}

private:
    std::weak_ptr<SequenceRun> run;
};

struct [[nodiscard]] Wait {
    enum class For { GameTime, RealTime, Step, FrameEnd };

    For what;
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Sequence::Frame caller) const;
    void await_resume() const {}
};

/// Resumes after the next frame's frame hooks.
inline Wait NextFrame() {
    return {Wait::For::RealTime};
}
/// Resumes after this frame is drawn; from there, after the next one is.
inline Wait FrameEnd() {
    return {Wait::For::FrameEnd};
}
inline Wait NextStep() {
    return {Wait::For::Step};
}
/// Game time. A timed wait takes at least one frame.
inline Wait Seconds(float seconds) {
    return {Wait::For::GameTime, seconds};
}
inline Wait RealSeconds(float seconds) {
    return {Wait::For::RealTime, seconds};
}

enum class Timing { Game, Real };

/// Calls `apply` once a frame with the elapsed fraction: 0 at once, and exactly 1 at the end.
Sequence Tween(float seconds, std::function<void(float)> apply, Timing timing = Timing::Game);
/// Waits in game time, then calls.
Sequence After(float seconds, std::function<void()> action);
/// Tests at once, then once a frame.
Sequence Until(std::function<bool()> condition);

}  // namespace Engine
