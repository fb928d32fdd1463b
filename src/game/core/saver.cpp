/*
 * Maps a save type and a name to a path in the data folder, and reads, writes or deletes the file
 * there. The public load and save calls filter by type, then go through PathOf and the private
 * Read or Write. Between BeginSet and CommitSet, writes collect in `held` instead of reaching the
 * disk, and Read looks there first, so callers see their own pending data. Outside a set `held` is
 * empty and each write goes straight to the folder.
 */
#include "game/core/saver.h"

#include "engine/platform/data_folder.h"

namespace Tarnwick {
namespace {

constexpr float kPauseAfterErasing = 1;
constexpr std::string_view kNoLevelName = "Can't Save Level - levelName not specified";

}  // namespace

void Saver::Describe(Description<Saver>& self) {
    self.Field("pathParams", &Saver::pathParams);
}

// Image types are turned away silently. Level data needs a name because the name is part of its
// path: an empty one would end in a bare "Objects.json". The global save ignores the name.
void Saver::SaveTextData(std::string_view jsonData, SaveType saveType, const std::string& levelName) {
    if (saveType == SaveType::LevelGridPNG || saveType == SaveType::ScreenshotJPG) return;
    if (saveType == SaveType::LevelDataJSON && (levelName.empty() || levelName == "Start"))
        return Log::Info("{}", kNoLevelName);
    Write(saveType, levelName, jsonData);
}

void Saver::SaveByteData(std::string_view byteData, SaveType saveType, const std::string& saveName) {
    if (saveType != SaveType::LevelGridPNG && saveType != SaveType::ScreenshotJPG) return;
    if (saveName.empty()) {
        return Log::Info(
            "{}", saveType == SaveType::LevelGridPNG ? kNoLevelName : "Can't Screenshot - filename not specified");
    }
    Write(saveType, saveName, byteData);
}

std::string Saver::LoadTextData(SaveType saveType, const std::string& levelName) {
    if (saveType != SaveType::GlobalSaveJSON && saveType != SaveType::LevelDataJSON) return "";
    const std::optional<std::string> text = Read(saveType, levelName);
    // Raised for a pending file as well as one on disk, and even if its text is empty, but not if
    // it is missing or unreadable.
    if (text && saveType == SaveType::GlobalSaveJSON) OnGlobalSaveLoaded.Raise();
    return text.value_or("");
}

std::string Saver::LoadByteData(SaveType saveType, const std::string& levelName) {
    if (saveType != SaveType::LevelGridPNG && saveType != SaveType::ScreenshotJPG) return "";
    return Read(saveType, levelName).value_or("");
}

void Saver::DeleteData(SaveType saveType, const std::string& name) {
    if (saveType == SaveType::None) return;
    const std::string path = PathOf(saveType, name);
    // The pending copy has to go too, or CommitSet would write the deleted file back.
    std::erase_if(held, [&](const DataFolderService::Contents& file) { return file.name == path; });
    DataFolder().Delete(path);
}

void Saver::BeginSet() {
    holding = true;
}

void Saver::CommitSet() {
    // Cleared before the early return, so that an empty set ends as well.
    holding = false;
    if (held.empty()) return;
    if (!DataFolder().WriteTogether(held)) ++failedWrites;
    // Emptied after success and failure alike, so the next set starts with nothing in it.
    held.clear();
}

void Saver::OnDestroy() {
    // A set that its maker left open is still the game's latest state.
    CommitSet();
}

Sequence Saver::DeleteAllData() {
    // The two passes only log, folders first and then files; the erasing comes afterwards in one
    // call.
    for (const bool folders : {true, false}) {
        for (const std::filesystem::directory_entry& entry : DataFolder().Entries()) {
            std::error_code ignored;
            // symlink_status doesn't follow links, so a link to a folder is logged as a file, as
            // is an entry whose status can't be read.
            if (std::filesystem::is_directory(entry.symlink_status(ignored)) != folders) continue;
            Log::Info(*this, "{}{}", folders ? "Deleting Directory " : "Deleting File ", entry.path().string());
        }
    }
    // Pending writes would otherwise bring files back at the next CommitSet.
    held.clear();
    DataFolder().EraseAll();
    co_await RealSeconds(kPauseAfterErasing);
    co_await FrameEnd();
}

void Saver::SetAside(SaveType saveType, const std::string& name) {
    const std::string path = PathOf(saveType, name);
    if (const auto aside = DataFolder().MoveAside(path))
        Log::Warning("'{}' can't be read and was kept as '{}'.", path, *aside);
}

// The directories must bring their own trailing slash, since none is added: "/Levels/" and "Cave"
// give "Levels/CaveObjects.json" for level data. The result is also the key by which `held` is
// searched.
std::string Saver::PathOf(SaveType saveType, const std::string& name) const {
    std::string path;
    switch (saveType) {
        case SaveType::None: path = name; break;
        case SaveType::GlobalSaveJSON: path = pathParams->globalSaveFile; break;
        case SaveType::LevelDataJSON: path = pathParams->levelSaveDir + name + "Objects.json"; break;
        case SaveType::LevelGridPNG: path = pathParams->levelSaveDir + name + "Grid.png"; break;
        case SaveType::ScreenshotJPG: path = pathParams->skeletonDir + name + ".png"; break;
    }
    // For an empty path, or one of slashes alone, the search gives npos and the erase leaves an
    // empty string.
    return path.erase(0, path.find_first_not_of('/'));
}

std::optional<std::string> Saver::Read(SaveType saveType, const std::string& name) {
    const std::string path = PathOf(saveType, name);
    const auto heldFile = std::ranges::find(held, path, &DataFolderService::Contents::name);
    if (heldFile != held.end()) return heldFile->bytes;
    // A missing file is an ordinary result and is not set aside; only one that exists but can't be
    // read is.
    if (!DataFolder().Exists(path)) return std::nullopt;
    std::optional<std::string> bytes = DataFolder().Read(path);
    if (!bytes) SetAside(saveType, name);
    return bytes;
}

void Saver::Write(SaveType saveType, const std::string& name, std::string_view bytes) {
    const std::string path = PathOf(saveType, name);
    if (!holding) {
        if (!DataFolder().Write(path, bytes)) ++failedWrites;
        return;
    }
    const auto heldFile = std::ranges::find(held, path, &DataFolderService::Contents::name);
    if (heldFile != held.end()) {
        // A second write to the same file replaces the bytes and keeps its place, so `held` has
        // one entry for each path.
        heldFile->bytes = bytes;
    } else {
        held.push_back({path, std::string(bytes)});
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::Saver>;
