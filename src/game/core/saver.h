#pragma once

#include "engine/base/record.h"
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
    /// Writes that have failed so far, so that nobody is told that a save has succeeded when it hasn't.
    int FailedWrites() const { return failedWrites; }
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
    std::string PathOf(SaveType saveType, const std::string& name) const;
    std::optional<std::string> Read(SaveType saveType, const std::string& name);
    void Write(SaveType saveType, const std::string& name, std::string_view bytes);

    int failedWrites = 0;
};

}  // namespace Tarnwick
