#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Tarnwick {

/// What the command line asks for.
struct LaunchOptions {
    static const std::string_view kUsage;

    bool help = false;
    bool version = false;
    bool windowed = false;
    std::string versionHost;
    std::string problem;  ///< One sentence, if the line makes no sense.

    static LaunchOptions Parse(std::span<const char* const> arguments);
};

}  // namespace Tarnwick
