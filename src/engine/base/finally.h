#pragma once

#include <utility>

#include "engine/base/ref.h"

namespace Engine {

/// Runs an action when its scope ends. In a sequence that includes being stopped, so it undoes what a sequence that
/// is cut off had set.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action(std::move(action)) {}
    ~Finally() { Guarded(nullptr, action); }
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;

private:
    Action action;
};

}  // namespace Engine
