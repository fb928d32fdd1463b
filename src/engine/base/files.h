#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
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

/// A file of a set, by its name inside the set's folder.
struct FileInSet {
    std::filesystem::path name;
    std::string_view bytes;
};

/// Replaces several files of a folder as one: whenever it fails or is cut short, and `FinishReplacing` has run on the
/// folder since, the folder holds every old file or every new one. Each new file is written beside its old one and
/// synced, then a record that names them all, and only then is each renamed into place; the record goes last. An error
/// from a rename means the new files are committed but not all of them in place yet: `FinishReplacing` puts them there.
[[nodiscard]] std::error_code ReplaceFiles(const std::filesystem::path& folder, std::span<const FileInSet> files);

/// For a folder that a process cut short may have been writing: moves in the rest of a set whose record was written,
/// and removes what cut writes left beside their files. Nothing that may be the only whole copy of a file is removed.
[[nodiscard]] std::error_code FinishReplacing(const std::filesystem::path& folder);

/// Whether the name is of a file inside the folder: relative, without "." or "..", and through no link.
bool NamesAFileInside(std::filesystem::path folder, const std::filesystem::path& name);

/// The system calls of a replacement, in their order. Writing may take several calls of at most `kWriteBlock` bytes.
/// A set adds the removal of its record.
enum class ReplaceStep { Open, Write, Sync, Close, Rename, SyncFolder, Remove };
inline constexpr size_t kWriteBlock = 1 << 16;

/// For tests of what a failure at each step leaves: called before each call, and an error it gives fails that call as
/// the system would. An empty function removes it.
void SetReplaceFault(std::function<std::error_code(ReplaceStep)> fault);

/// The folder of the running program.
std::filesystem::path ProgramFolder();

}  // namespace Engine
