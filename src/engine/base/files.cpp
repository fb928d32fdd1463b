#include "engine/base/files.h"

#include <cerrno>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

namespace Engine {
namespace {

namespace fs = std::filesystem;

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
    if (Fault()) {
        if (const std::error_code planted = Fault()(step)) return planted;
    }
    return call() < 0 ? LastError() : std::error_code();
}

std::error_code WriteNew(const fs::path& path, std::string_view bytes, Durability durability) {
    int file = -1;
    std::error_code error = Step(ReplaceStep::Open, [&] {
        return file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    });
    if (error) return error;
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
    const int closeError = errno;
    const std::error_code closing = Step(ReplaceStep::Close, [&] { return errno = closeError, closed; });
    return error ? error : closing;
}

/// Makes the rename itself outlast a power cut.
std::error_code SyncFolder(const fs::path& folder) {
    int handle = -1;
    const std::error_code error = Step(ReplaceStep::SyncFolder, [&] {
        handle = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        return handle < 0 ? -1 : fsync(handle);
    });
    if (handle >= 0) close(handle);
    return error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::error_code ReplaceFile(const fs::path& path, std::string_view bytes, Durability durability) {
    std::error_code error;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), error);
    if (error) return error;

    const fs::path successor = fmt::format("{}.{}.new", path.string(), gettid());
    error = WriteNew(successor, bytes, durability);
    if (!error) error = Step(ReplaceStep::Rename, [&] { return rename(successor.c_str(), path.c_str()); });
    if (error) {
        unlink(successor.c_str());
        return error;
    }
    return durability == Durability::Synced ? SyncFolder(path.parent_path()) : std::error_code();
}

void SetReplaceFault(std::function<std::error_code(ReplaceStep)> fault) {
    Fault() = std::move(fault);
}

fs::path ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

}  // namespace Engine
