#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Bake {

struct Folders {
    std::filesystem::path project;  ///< Holds content/ and tools/bake/.
    std::filesystem::path data;     ///< Ends up holding exactly what the sources bake to.
    std::filesystem::path cache;    ///< Results by the hash of all that went into them. Safe to share and to delete.
};

struct Outcome {
    int baked = 0;  ///< Sources that were not in the cache.
    std::vector<std::string> mistakes;
};

/// Brings the data folder up to date with the sources, on all cores.
Outcome BakeAll(const Folders& folders);

}  // namespace Bake
