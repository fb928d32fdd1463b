#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The names of the game's files. They are joined to the data folder and to each other as they stand.
struct PathParameters : Resource {
    std::string editorLevelResourceDirShort = "LevelJSON/";  ///< Where the shipped level records are.
    std::string skeletonDir = "/";
    std::string skeletonSnapshotFilePrefix = "/Snapshot_";
    std::string playerSaveDir = "/";
    std::string globalSaveDir = "/";
    std::string globalSaveFile = "/globalSave";
    std::string levelSaveDir = "/";
    std::string elevatorFile = "/elevator";

    static void Describe(Description<PathParameters>& self);
};

}  // namespace Tarnwick
