#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Engine {

/// The bytes of a regular file, or none if it can't be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class Durability { Cached, Synced };

/// Writes beside the file, syncs and renames, making its folders if need be. Whenever it fails or is cut short, the
/// path holds the old file or the new one, whole; an error means the new one may not be there, or not for good.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view bytes,
                                          Durability durability = Durability::Synced);

/// The system calls of a replacement, in their order. Writing may take several calls of at most `kWriteBlock` bytes.
enum class ReplaceStep { Open, Write, Sync, Close, Rename, SyncFolder };
inline constexpr size_t kWriteBlock = 1 << 16;

/// For tests of what a failure at each step leaves: called before each call, and an error it gives fails that call as
/// the system would. An empty function removes it.
void SetReplaceFault(std::function<std::error_code(ReplaceStep)> fault);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace Engine
