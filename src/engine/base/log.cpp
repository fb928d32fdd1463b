/*
 * Passes finished lines to one process-wide sink, which prints to standard error until a
 * redirection swaps it.
 */
#include "engine/base/log.h"

#include <mutex>
#include <utility>

#include "engine/base/ref.h"

namespace Engine::Log {
namespace {

void Print(const Line& line) {
    // Indexed by the level's number, so the order must match the enumerators.
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    const std::string context = line.context.empty() ? "" : fmt::format(" [{}]", line.context);
    std::fputs(fmt::format("{}{}{}\n", kPrefixes[static_cast<int>(line.level)], line.text, context).c_str(), stderr);
}

// Recursive, because a sink runs with the lock held and may write a line itself.
std::recursive_mutex mutex;
Redirection::Sink currentSink = Print;

}  // namespace

void Write(Level level, std::string text, const Referent* context) {
    const std::scoped_lock lock(mutex);
    currentSink({level, std::move(text), context ? context->Label() : ""});
}

Redirection::Redirection(Sink sink) {
    const std::scoped_lock lock(mutex);
    previous = std::exchange(currentSink, std::move(sink));
}

Redirection::~Redirection() {
    const std::scoped_lock lock(mutex);
    // Puts back what this one replaced, so nested redirections must end in the reverse order of
    // their start.
    currentSink = std::move(previous);
}

}  // namespace Engine::Log
