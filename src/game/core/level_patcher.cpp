/*
 * Runs once from OnStart, as a sequence that waits for the managers and then compares each chosen
 * level's saved version with the shipped one. Outdated levels lose their saved data and grid. The
 * first slot is spared in that pass and cleared just for a new game.
 */
#include "game/core/level_patcher.h"

#include "game/core/loader.h"
#include "game/core/saver.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

constexpr int kFramesForManagersToStart = 3;

}  // namespace

Sequence LevelPatcher::Patch() {
    // Everything after the two waits uses PlayerManager and Loader without testing for them.
    for (int frame = 0; frame < kFramesForManagersToStart; ++frame) co_await FrameEnd();
    while (!PlayerManager::Instance() || !Loader::Instance()) co_await FrameEnd();

    ApplyPatches();
    const std::vector<std::string>& levels = PlayerManager::Instance()->chosenLevels;
    for (int slot = 0; HasIndex(levels, slot); ++slot) {
        if (IsOutdated(levels[slot])) ResetThisLevel(slot, false);
    }
    if (LiveSave().IsNewGame() && !levels.empty()) ResetThisLevel(0, true);
}

void LevelPatcher::ApplyPatches() {
    if (LiveSave().fixesApplied == 0) LiveSave().fixesApplied = 1;
}

bool LevelPatcher::IsOutdated(const std::string& levelName) {
    const auto saved = Saver::Instance()->LoadRecord<LevelData>(SaveType::LevelDataJSON, levelName);
    if (!saved) return false;
    // A record without a version counts as outdated, whatever the shipped data says.
    if (saved->saveVersion.empty()) return true;
    const auto shipped = Loader::Instance()->GetLevelData(levelName, true);
    return shipped && IsNewer(saved->saveVersion, shipped->saveVersion);
}

bool LevelPatcher::IsNewer(std::string_view savedVersion, std::string_view authoredVersion) {
    // An unreadable version is -1 and so older than any readable one. Equal versions, or two
    // unreadable ones, leave the save alone.
    return VersionAsInt(savedVersion) < VersionAsInt(authoredVersion);
}

void LevelPatcher::ResetThisLevel(int levelIndex, bool canDeleteLab) {
    const std::string levelName = LiveSave().GetLevelName(levelIndex);
    // Slot 0 is tested besides the name, so the first slot is kept whatever its scene is called.
    if (!canDeleteLab && (levelIndex == 0 || levelName == "Lab")) return;
    Log::Info("Level {}) is outdated and will be patched.", levelName);
    Saver::Instance()->DeleteData(SaveType::LevelDataJSON, levelName);
    Saver::Instance()->DeleteData(SaveType::LevelGridPNG, levelName);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::LevelPatcher>;
