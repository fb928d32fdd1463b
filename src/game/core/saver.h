#pragma once

#include "engine/base/record.h"
#include "engine/platform/data_folder.h"
#include "game/core/path_parameters.h"
#include "game/core/singleton.h"

namespace Tarnwick {

enum class SaveType { None, GlobalSaveJSON, LevelDataJSON, LevelGridPNG, ScreenshotJPG };

/// The game's only file store. A write that fails logs an error, is counted and leaves the old file whole.
class Saver : public Singleton<Saver> {
public:
    /// Raised when the global record's file has been read, before its text has become the live record.
    static inline Event<> OnGlobalSaveLoaded;

    Asset<PathParameters> pathParams;

    static void Describe(Description<Saver>& self);

    void SaveTextData(std::string_view jsonData, SaveType saveType, const std::string& levelName);
    void SaveByteData(std::string_view byteData, SaveType saveType, const std::string& saveName);
    /// Both give nothing for a missing file.
    std::string LoadTextData(SaveType saveType, const std::string& levelName);
    std::string LoadByteData(SaveType saveType, const std::string& levelName);
    void DeleteData(SaveType saveType, const std::string& name);
    /// Writes that have failed so far, so that nobody is told that a save has succeeded when it hasn't. A set that
    /// fails counts once.
    int FailedWrites() const { return failedWrites; }

    /// Holds back the writes from here on, so that `CommitSet` writes them together: a level's files and the global
    /// record that goes with them must not be found half old and half new after a cut. Reads see what is held. A set
    /// begun again goes on.
    void BeginSet();
    /// Writes what is held as one, and ends the set; nothing if none was begun.
    void CommitSet();
    Sequence DeleteAllData();

    /// None if the file is missing or empty, or is unreadable and has now been set aside.
    template <class Record>
    std::optional<Record> LoadRecord(SaveType saveType, const std::string& name) {
        const std::string text = LoadTextData(saveType, name);
        if (text.empty()) return std::nullopt;
        std::optional<Record> record = FromJson<Record>(text);
        if (!record) SetAside(saveType, name);
        return record;
    }

    /// Warns, and renames a file that makes no sense, so that no later save overwrites what might be rescued from it.
    void SetAside(SaveType saveType, const std::string& name);

private:
    void OnDestroy() override;

    std::string PathOf(SaveType saveType, const std::string& name) const;
    std::optional<std::string> Read(SaveType saveType, const std::string& name);
    void Write(SaveType saveType, const std::string& name, std::string_view bytes);

    int failedWrites = 0;
    bool holding = false;
    std::vector<DataFolderService::Contents> held;  ///< In the order of their first write; one for each file.
};

}  // namespace Tarnwick
