/*
 * Reads the command line from left to right into a LaunchOptions, by exact match. The first
 * mistake ends the reading with a fresh object in which just `problem` is set, so flags read
 * before it are lost and callers should look at `problem` first.
 */
#include "game/core/launch_options.h"

#include <fmt/format.h>

namespace Tarnwick {

const std::string_view LaunchOptions::kUsage = R"(Usage: tarnwick [OPTION...]
Dig up fossils and build skeletons, with one to four players at one screen.

  --windowed           never take the full screen
  --version-host URL   ask there whether a newer version is out; without it nobody is asked
  --help               show this text
  --version            show the version
)";

LaunchOptions LaunchOptions::Parse(std::span<const char* const> arguments) {
    LaunchOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        // The program's own name must be left out of `arguments`, or it would be reported as an
        // unknown option.
        const std::string_view argument = arguments[i];
        if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else if (argument == "--windowed") {
            options.windowed = true;
        } else if (argument == "--version-host") {
            // Stepping `i` here keeps the URL from being read as an option itself.
            if (++i == arguments.size()) return {.problem = "The option '--version-host' needs a URL after it."};
            options.versionHost = arguments[i];
        } else {
            return {.problem = fmt::format("There is no option '{}'; --help lists those that there are.", argument)};
        }
    }
    return options;
}

}  // namespace Tarnwick
