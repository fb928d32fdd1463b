#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// At the title: drops the saved state of levels that have been redesigned since, and the lab's in a new game.
class LevelPatcher : public Component {
private:
    void OnStart() override { Run(Patch()); }

    Sequence Patch();
    static void ApplyPatches();
    static bool IsOutdated(const std::string& levelName);
    static bool IsNewer(std::string_view savedVersion, std::string_view authoredVersion);
    static void ResetThisLevel(int levelIndex, bool canDeleteLab);
};

}  // namespace Tarnwick
