#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The bytes of a regular file, or none if it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Durability { Cached, Synced };

/// Writes beside the file and renames, making its folders if need be. After a failure the old file is untouched.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Durability durability = Durability::Synced);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace Engine
