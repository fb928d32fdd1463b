#pragma once

#include <filesystem>
#include <optional>

namespace Bench {

/// Starts the real program with saves of its own, and gives the milliseconds from its start until it shows its first
/// frame; none, with the reason in the log, if it has no display or shows nothing in time.
std::optional<double> TimeFirstFrame(const std::filesystem::path& program);

}  // namespace Bench
