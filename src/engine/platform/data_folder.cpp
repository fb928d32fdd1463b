/*
 * Reads and writes the player's files under one root folder, and turns file errors into log lines
 * and plain results. Names go through Locate, which yields a path only if there is a root and the
 * name stays inside it. SetRoot has to come first: with an empty root, reads find nothing and
 * writes fail.
 */
#include "engine/platform/data_folder.h"

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// Logs the error, if there is one, and gives true if there is none, so that callers can return the
// result as their own. The deed is a verb that fits after "Could not".
bool Succeeded(std::error_code error, std::string_view deed, std::string_view name) {
    if (error) Log::Error("Could not {} '{}': {}.", deed, name, error.message());
    return !error;
}

// Looks at the entry itself and not at what a link points to, so a link whose target is gone still
// counts as in use.
bool IsInUse(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

fs::path DataFolderService::UsersFolder() {
    for (const auto& [variable, below] : {std::pair{"XDG_DATA_HOME", "tarnwick"}, {"HOME", ".local/share/tarnwick"}}) {
        const char* const home = std::getenv(variable);
        // An unset, empty or relative value is passed over, so the folder never depends on the
        // working directory.
        if (home && fs::path(home).is_absolute()) return fs::path(home) / below;
    }
    return {};
}

void DataFolderService::SetRoot(fs::path folder) {
    root = std::move(folder);
    // A folder that doesn't exist yet has no interrupted writes to finish.
    if (!root.empty() && IsInUse(root)) Succeeded(FinishReplacing(root), "tidy", root.native());
}

std::optional<fs::path> DataFolderService::Locate(std::string_view name) const {
    // Having no root isn't logged here: reads then quietly find nothing, and the two writers log
    // it themselves.
    if (root.empty()) return std::nullopt;
    if (NamesAFileInside(root, name)) return root / name;
    Log::Error("'{}' is not the name of a file inside the data folder.", name);
    return std::nullopt;
}

bool DataFolderService::Exists(std::string_view name) const {
    const auto path = Locate(name);
    return path && IsInUse(*path);
}

std::optional<std::string> DataFolderService::Read(std::string_view name) const {
    const auto path = Locate(name);
    return path ? ReadFile(*path) : std::nullopt;
}

bool DataFolderService::Write(std::string_view name, std::string_view bytes) {
    if (root.empty()) Log::Error("Could not write '{}': there is no data folder.", name);
    const auto path = Locate(name);
    return path && Succeeded(ReplaceFile(*path, bytes), "write", name);
}

bool DataFolderService::WriteTogether(std::span<const Contents> files) {
    if (root.empty()) Log::Error("Could not write {} files: there is no data folder.", files.size());
    std::vector<FileInSet> set;
    for (const Contents& file : files) {
        // One refused name stops the whole set before anything is written.
        if (!Locate(file.name)) return false;
        set.push_back({file.name, file.bytes});
    }
    const std::error_code error = ReplaceFiles(root, set);
    if (!error) return true;
    std::string names;
    for (const Contents& file : files) names += fmt::format("{}'{}'", names.empty() ? "" : ", ", file.name);
    Log::Error("Could not write {}: {}.", names, error.message());
    // A set that was committed but not wholly moved into place is finished now, if the disk lets it.
    Succeeded(FinishReplacing(root), "tidy", root.native());
    // This stays false even if the tidying has just finished the set, so the files may be the new
    // ones after a failure.
    return false;
}

bool DataFolderService::Delete(std::string_view name) {
    const auto path = Locate(name);
    if (!path) return false;
    std::error_code error;
    // Removing an absent file is no error, so it counts as a success.
    fs::remove(*path, error);
    return Succeeded(error, "delete", name);
}

std::optional<std::string> DataFolderService::MoveAside(std::string_view name) {
    const auto path = Locate(name);
    if (!path || !IsInUse(*path)) return std::nullopt;
    std::string aside;
    int number = 0;
    // Counts up to the first free name, because a rename would replace a file that is already
    // there. If "a.json.unreadable-1" is taken, "a.json" becomes "a.json.unreadable-2".
    do {
        aside = fmt::format("{}.unreadable-{}", name, ++number);
    } while (IsInUse(root / aside));
    std::error_code error;
    fs::rename(*path, root / aside, error);
    if (!Succeeded(error, "move aside", name)) return std::nullopt;
    return aside;
}

std::vector<fs::directory_entry> DataFolderService::Entries() const {
    std::vector<fs::directory_entry> entries;
    if (root.empty() || !IsInUse(root)) return entries;
    std::error_code error;
    // An error ends the walk, and what was listed before it is still returned.
    for (fs::directory_iterator at(root, error), end; !error && at != end; at.increment(error)) entries.push_back(*at);
    Succeeded(error, "list", root.native());
    return entries;
}

bool DataFolderService::EraseAll() {
    bool erased = true;
    // The list is complete before the first removal, so the folder isn't changed while it is being
    // walked. An entry that can't be erased doesn't keep the others from being tried.
    for (const fs::path& entry : Entries()) {
        std::error_code error;
        fs::remove_all(entry, error);
        erased &= Succeeded(error, "erase", entry.native());
    }
    return erased;
}

}  // namespace Engine
