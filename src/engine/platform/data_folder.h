#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/world.h"

namespace Engine {

/// The folder of the player's saved files, by names such as "Levels/Lab.json". A name that would leave the folder, by
/// ".." or through a link, is refused. Whatever fails or is refused logs an error line; an absent file doesn't.
///
/// A world has no folder until it is given one, so that no tool can touch real saves: it is empty and takes no writes.
class DataFolderService : public Service {
public:
    /// The game's own folder in the user's data home; empty if there is no home.
    static std::filesystem::path UsersFolder();

    /// A file to be written, by its name in the folder.
    struct Contents {
        std::string name;
        std::string bytes;
    };

    /// Finishes or tidies away the writes that a process cut short in the folder, so that what is read from it is
    /// whole.
    void SetRoot(std::filesystem::path folder);
    const std::filesystem::path& Root() const { return root; }

    bool Exists(std::string_view name) const;
    std::optional<std::string> Read(std::string_view name) const;
    /// Makes folders as needed. After a failure the old file is untouched.
    bool Write(std::string_view name, std::string_view bytes);
    /// Writes the files as one: after a failure, or a cut and the next launch, all are old or all are new.
    bool WriteTogether(std::span<const Contents> files);
    bool Delete(std::string_view name);
    /// Renames an unreadable file to a name that is not in use, and gives that name.
    std::optional<std::string> MoveAside(std::string_view name);
    /// What lies directly inside.
    std::vector<std::filesystem::directory_entry> Entries() const;
    /// Empties the folder. Links in it are removed, not followed.
    bool EraseAll();

private:
    std::optional<std::filesystem::path> Locate(std::string_view name) const;

    std::filesystem::path root;
};

inline DataFolderService& DataFolder() {
    return World::Current().Get<DataFolderService>();
}

}  // namespace Engine
