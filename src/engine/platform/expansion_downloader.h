#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"

/// Where a store delivers the game's data apart from the program. Here the two are installed together, so the data
/// is always present and there is never anything to fetch.
namespace Engine::ExpansionDownloader {

inline std::optional<std::string> Folder() {
    return ProgramFolder().string();
}

inline std::optional<std::string> MainFile(const std::string& folder) {
    return folder + "/data";
}

inline void Fetch() {}

}  // namespace Engine::ExpansionDownloader
