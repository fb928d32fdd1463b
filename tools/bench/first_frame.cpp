/*
 * Launches the program as a child process whose error output goes into a pipe, and stops the clock
 * when a given log line arrives there. The child gets a temporary folder for its saves through its
 * environment. Once the line has come, or the wait has failed, the child is stopped and reaped
 * before its pipe and folder go.
 */
#include "bench/first_frame.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/stopwatch.h"
#include "engine/window/window.h"

extern char** environ;

namespace Bench {
namespace {

using namespace Engine;

constexpr double kLongestLaunch = 30;
constexpr double kLongestQuit = 10;

/// The child's environment, but with its saves in a folder of its own.
std::vector<std::string> ChildEnvironment(const std::filesystem::path& saves) {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        // An inherited value is left out, so that the list holds the variable just once.
        if (!std::string_view(*variable).starts_with("XDG_DATA_HOME=")) variables.emplace_back(*variable);
    }
    variables.push_back("XDG_DATA_HOME=" + saves.string());
    return variables;
}

/// Asks it to close as the window manager would, and waits a while before making sure.
void Stop(pid_t child) {
    kill(child, SIGTERM);
    const Stopwatch watch;
    int status = 0;
    // Zero means that the child still runs; its id, once it is reaped, or an error ends the loop.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (watch.Seconds() > kLongestQuit) {
            kill(child, SIGKILL);
            // Waits without a limit, since SIGKILL can't be ignored, and leaves no zombie.
            waitpid(child, &status, 0);
            return;
        }
        usleep(10'000);
    }
}

/// Reads the child's log until the line comes; false if it ends or the time runs out first.
bool AwaitLine(int pipe, std::string_view line, const Stopwatch& watch) {
    std::string log;
    while (watch.Seconds() < kLongestLaunch) {
        pollfd wait{pipe, POLLIN, 0};
        // Wakes at least every 100 ms, so that a silent child can't hold up the check of the time
        // limit.
        if (poll(&wait, 1, 100) <= 0) continue;
        char bytes[4096];
        const ssize_t count = read(pipe, bytes, sizeof bytes);
        if (count <= 0) return false;
        // Kept whole, because the line may be split between two reads.
        log.append(bytes, static_cast<size_t>(count));
        if (log.find(line) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

std::optional<double> TimeFirstFrame(const std::filesystem::path& program) {
    if (!std::getenv("DISPLAY")) {
        Log::Warning("There is no display, so the launch is not timed.");
        return std::nullopt;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "tarnwick-launch-XXXXXX").string();
    if (!mkdtemp(folder.data())) return std::nullopt;
    int pipes[2];
    if (pipe(pipes) != 0) return std::nullopt;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipes[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipes[0]);
    std::vector<std::string> variables = ChildEnvironment(folder);
    std::vector<char*> environment;
    // These pointers borrow from the strings, so the list must not change until the child is
    // spawned.
    for (std::string& variable : variables) environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string path = program.string();
    std::string windowed = "--windowed";
    char* arguments[] = {path.data(), windowed.data(), nullptr};

    // Started before the spawn, so that creating the process counts too.
    const Stopwatch watch;
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this end still open here, the pipe would never report its end if the child quit early.
    close(pipes[1]);
    std::optional<double> milliseconds;
    if (failed == 0) {
        if (AwaitLine(pipes[0], Window::kFirstFrameLine, watch)) milliseconds = watch.Milliseconds();
        Stop(child);
    }
    // Closed only after the child is gone, so that what it logs while quitting doesn't meet a
    // broken pipe.
    close(pipes[0]);
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    if (!milliseconds) Log::Warning("{} showed no frame within {} s.", path, kLongestLaunch);
    return milliseconds;
}

}  // namespace Bench
