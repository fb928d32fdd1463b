/*
 * Turns a format and its arguments into one finished text, which the helpers pass to `Write` with
 * a level and, in the second set, the thing the line is about. `Write` makes a `Line` of it for
 * the current sink. A `Redirection` swaps that sink for as long as it lives.
 */
#pragma once

#include <functional>
#include <string>

#include <fmt/format.h>

namespace Engine {
class Referent;
}

namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
    std::string context;  ///< The label of the thing that the line is about, if any.
};

// Takes `context` as a pointer only to read its label during the call; the line keeps the text,
// not the pointer.
void Write(Level level, std::string text, const Referent* context = nullptr);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(const Referent& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...), &context);
}
template <class... Args>
void Warning(const Referent& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...), &context);
}
template <class... Args>
void Error(const Referent& context, fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...), &context);
}

/// While one lives, lines go to its sink instead of the standard error stream.
class Redirection {
public:
    using Sink = std::function<void(const Line&)>;

    // The sink is called under the log's lock: lines from several threads reach it one at a time,
    // and a slow sink holds up every writer.
    explicit Redirection(Sink sink);
    ~Redirection();
    // A copy would put the same sink back a second time.
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;

private:
    Sink previous;
};

}  // namespace Engine::Log
