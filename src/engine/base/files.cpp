/*
 * Replaces files by writing the bytes to a new file beside the target and renaming it over the old
 * one. A set first stages its files, then commits by renaming a record that lists them, then moves
 * them in and removes the record. `FinishReplacing` repeats the moves from a record that is still
 * there before it clears leftovers. The main system calls of a replacement go through `Step`,
 * where a test's hook can fail them.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// Names the files of a set that is committed but may not be in place yet.
constexpr std::string_view kSetRecord = "replacing.set";
constexpr std::string_view kSetHeading = "files replaced together\n";
constexpr std::string_view kStagedEnding = ".set.new";

std::function<std::error_code(ReplaceStep)>& Fault() {
    static std::function<std::error_code(ReplaceStep)> fault;
    return fault;
}

std::error_code LastError() {
    return {errno, std::generic_category()};
}

/// The error that a test has planted before this step, else that of the call.
template <class Call>
std::error_code Step(ReplaceStep step, Call call) {
    // A planted error returns before the call runs, so nothing that the call would have done
    // happens.
    if (Fault()) {
        if (const std::error_code planted = Fault()(step)) return planted;
    }
    return call() < 0 ? LastError() : std::error_code();
}

std::error_code WriteNew(const fs::path& path, std::string_view bytes, Durability durability) {
    int file = -1;
    std::error_code error = Step(ReplaceStep::Open, [&] {
        // `O_TRUNC` reuses a leftover of the same name, and `O_NOFOLLOW` makes the open fail if a
        // link stands there.
        return file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    });
    if (error) return error;
    // A write may take fewer bytes than asked, so the loop drops what was written and goes on:
    // 100000 bytes need at least two calls, of 65536 and 34464. An interrupted call is tried again
    // with the same bytes.
    while (!bytes.empty() && !error) {
        ssize_t written = 0;
        error = Step(ReplaceStep::Write,
                     [&] { return written = write(file, bytes.data(), std::min(bytes.size(), kWriteBlock)); });
        if (!error) bytes.remove_prefix(written);
        if (error == std::errc::interrupted) error.clear();
    }
    if (!error && durability == Durability::Synced) error = Step(ReplaceStep::Sync, [&] { return fsync(file); });
    // The file is closed whatever went wrong before, or is planted for the close.
    const int closed = close(file);
    // `Step` runs the test's hook before the lambda, and that may change `errno`, so the value
    // left by `close` is kept and put back.
    const int closeError = errno;
    const std::error_code closing = Step(ReplaceStep::Close, [&] { return errno = closeError, closed; });
    return error ? error : closing;
}

/// Makes the rename itself outlast a power cut.
std::error_code SyncFolder(const fs::path& folder) {
    int handle = -1;
    const std::error_code error = Step(ReplaceStep::SyncFolder, [&] {
        // A bare file name has an empty parent path, which stands for the current folder.
        handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return handle < 0 ? -1 : fsync(handle);
    });
    if (handle >= 0) close(handle);
    return error;
}

// The ending is fixed, so recovery can find a staged file from the name in the record alone.
fs::path Staged(const fs::path& path) {
    return path.string() + std::string(kStagedEnding);
}

/// What a replacement cut short leaves: "name.1234.new" of a single file, "name.set.new" of a set.
bool IsLeftByACutWrite(const std::string& name) {
    if (name.ends_with(kStagedEnding)) return name.size() > kStagedEnding.size();
    if (!name.ends_with(".new")) return false;
    const std::string_view rest = std::string_view(name).substr(0, name.size() - 4);
    const size_t dot = rest.rfind('.');
    // For "save.json.1234.new" the rest is "save.json.1234" and its last part is all digits, so it
    // matches; "notes.new" has no dot left and does not.
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == rest.size()) return false;
    return std::ranges::all_of(rest.substr(dot + 1), [](char c) { return c >= '0' && c <= '9'; });
}

/// The names in a set's record; none that would lead out of the folder.
std::vector<fs::path> ReadSetRecord(const fs::path& folder, const std::string& record) {
    std::vector<fs::path> names;
    if (!record.starts_with(kSetHeading)) return names;
    std::istringstream lines(record.substr(kSetHeading.size()));
    for (std::string line; std::getline(lines, line);) {
        if (NamesAFileInside(folder, line)) names.emplace_back(line);
    }
    return names;
}

/// Moves each staged file of the set into place, and makes that outlast a power cut.
std::error_code MoveIntoPlace(const fs::path& folder, std::span<const fs::path> names) {
    std::error_code error;
    std::vector<fs::path> folders;
    for (const fs::path& name : names) {
        const fs::path path = folder / name;
        std::error_code ignored;
        // A file no longer staged was moved by an earlier attempt, so the same list can be run
        // again after a failure.
        if (!fs::exists(fs::symlink_status(Staged(path), ignored))) continue;
        const std::error_code moving =
            Step(ReplaceStep::Rename, [&] { return rename(Staged(path).c_str(), path.c_str()); });
        // Keeps the first error but still tries the remaining files.
        if (!error) error = moving;
        if (std::ranges::find(folders, path.parent_path()) == folders.end()) folders.push_back(path.parent_path());
    }
    for (const fs::path& each : folders) {
        const std::error_code syncing = SyncFolder(each);
        if (!error) error = syncing;
    }
    return error;
}

}  // namespace

bool NamesAFileInside(fs::path folder, const fs::path& name) {
    if (name.is_absolute() || !name.has_filename() || name.native().find('\0') != std::string::npos) return false;
    for (const fs::path& part : name) {
        std::error_code ignored;
        // Checks each prefix of the path, since a link at any level could lead outside. A part
        // that doesn't exist yet is no link and passes.
        folder /= part;
        if (part == "." || part == ".." || fs::is_symlink(folder, ignored)) return false;
    }
    return true;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // A file that shrank since its size was taken fails here; an empty one gives an empty string.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, Durability durability) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    // The thread's id keeps threads that replace the same path from sharing a new file, and
    // staying in the same folder lets the rename swap the files in one step.
    const fs::path successor = fmt::format("{}.{}.new", path.string(), gettid());
    error = WriteNew(successor, bytes, durability);
    if (!error) error = Step(ReplaceStep::Rename, [&] { return rename(successor.c_str(), path.c_str()); });
    if (error) {
        unlink(successor.c_str());
        return error;
    }
    return durability == Durability::Synced ? SyncFolder(path.parent_path()) : std::error_code();
}

std::error_code ReplaceFiles(const fs::path& folder, std::span<const FileInSet> files) {
    std::string record(kSetHeading);
    for (const FileInSet& file : files) {
        const std::string name = file.name.generic_string();
        // The record holds one name per line, so a line break would split a name in two.
        if (!NamesAFileInside(folder, file.name) || name.find('\n') != std::string::npos)
            return std::make_error_code(std::errc::invalid_argument);
        // Found only once the set is committed, a folder in the way would keep it from ever being in place.
        std::error_code ignored;
        if (fs::is_directory(fs::symlink_status(folder / file.name, ignored)))
            return std::make_error_code(std::errc::is_a_directory);
        record += name + '\n';
    }

    std::error_code error;
    std::vector<fs::path> folders;
    std::vector<fs::path> staged;
    for (const FileInSet& file : files) {
        const fs::path path = folder / file.name;
        // Listed before it is written, so that a failure also removes a partly written file.
        staged.push_back(Staged(path));
        fs::create_directories(path.parent_path(), error);
        if (!error) error = WriteNew(staged.back(), file.bytes, Durability::Synced);
        if (error) break;
        if (std::ranges::find(folders, path.parent_path()) == folders.end()) folders.push_back(path.parent_path());
    }
    // The new files must be there for good before a record can name them.
    for (const fs::path& each : folders) {
        if (!error) error = SyncFolder(each);
    }
    // The set is committed once its record is in place.
    const fs::path recordPath = folder / kSetRecord;
    const fs::path recordSuccessor = fmt::format("{}.{}.new", recordPath.string(), gettid());
    staged.push_back(recordSuccessor);
    if (!error) error = WriteNew(recordSuccessor, record, Durability::Synced);
    if (!error) error = Step(ReplaceStep::Rename, [&] { return rename(recordSuccessor.c_str(), recordPath.c_str()); });
    if (error) {
        // Nothing of this set has been moved into place yet, so removing its staged files leaves
        // the old ones as they were.
        for (const fs::path& path : staged) unlink(path.c_str());
        return error;
    }

    // The record is already in place, so a failed sync is remembered and the moves go ahead; it is
    // reported at the end.
    const std::error_code committing = SyncFolder(folder);
    std::vector<fs::path> names;
    for (const FileInSet& file : files) names.push_back(file.name);
    error = MoveIntoPlace(folder, names);
    // A record left after a failed move is what lets `FinishReplacing` complete the set.
    if (!error) error = Step(ReplaceStep::Remove, [&] { return unlink(recordPath.c_str()); });
    return committing ? committing : error;
}

std::error_code FinishReplacing(const fs::path& folder) {
    std::error_code error;
    const fs::path recordPath = folder / kSetRecord;
    if (fs::exists(fs::symlink_status(recordPath, error))) {
        const std::optional<std::string> record = ReadFile(recordPath);
        // Stops before the clean-up, which would delete staged files that the unread record may
        // name.
        if (!record) return std::make_error_code(std::errc::io_error);
        error = MoveIntoPlace(folder, ReadSetRecord(folder, *record));
        // Until every file of the set is in place, what is staged may be their only copy.
        if (error) return error;
        if (unlink(recordPath.c_str()) < 0) return LastError();
    }
    // Looking for an absent record may leave a not-found code here, which is no failure.
    error.clear();

    // Collected first and removed afterwards, so the walk does not run over folders that are being
    // changed.
    std::vector<fs::path> strays;
    for (fs::recursive_directory_iterator at(folder, error), end; !error && at != end; at.increment(error)) {
        std::error_code ignored;
        if (at->is_regular_file(ignored) && !at->is_symlink(ignored) && IsLeftByACutWrite(at->path().filename()))
            strays.push_back(at->path());
    }
    if (error == std::errc::no_such_file_or_directory) error.clear();
    for (const fs::path& stray : strays) {
        if (unlink(stray.c_str()) < 0 && !error) error = LastError();
    }
    return error;
}

void SetReplaceFault(std::function<std::error_code(ReplaceStep)> fault) {
    Fault() = std::move(fault);
}

fs::path ProgramFolder() {
    std::error_code ignored;
    // On Linux this link leads to the running executable; if it can't be read, the result is an
    // empty path.
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace Engine
