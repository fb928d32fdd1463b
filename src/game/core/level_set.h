#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// One level slot.
struct LevelMapProperties {
    std::string levelName;  ///< "level_3" for the third of its world.
    World parentWorld = World::Lab;
    std::vector<std::string> possibleLevels;  ///< Scenes. Lookups by name go by the first.
    Ref<SceneObject> levelParent;             ///< What stands for it on the map.
    Vec2 pivot;                               ///< Its place on the map.
    int totalNotes = 0;

    static void Describe(Description<LevelMapProperties>& self);
};

struct WorldMapProperties {
    std::string worldName;
    World worldType = World::Lab;
    std::vector<LevelMapProperties> levels;
    Color worldColor = kClear;
    Color backgroundColor = kClear;
    Color loaderColor;
    Color loaderTextColor;

    static void Describe(Description<WorldMapProperties>& self);
};

/// The campaign: its worlds in order, each with its level slots.
class LevelSet : public Resource {
public:
    std::vector<WorldMapProperties> worlds;

    static void Describe(Description<LevelSet>& self);
    static World GetWorldByName(std::string_view name);

    /// One scene for each slot, none twice while a slot has another to offer.
    std::vector<std::string> ChooseAllLevels() const;
    /// `levelNumber` counts from 1 within the world. Both give an empty name for a slot that doesn't exist.
    std::string ChooseRandomLevel(World chosenWorld, int levelNumber);
    /// Goes round a slot's scenes in a shuffled order.
    std::string ChooseNextLevel(World chosenWorld, int levelNumber, const std::string& currentLevel);
    /// Whether each has a scene.
    bool CheckLevelDataExists(const std::vector<std::string>& levelsToCheck) const;

    int LevelCount() const;
    /// As any candidate of any slot.
    bool HasScene(const std::string& sceneName) const;

    World GetWorldTypeOfLevel(const std::string& levelName) const;
    World GetWorldTypeOfLevel(int levelNumber) const;
    LevelMapProperties* GetLevelProperties(const std::string& levelName);
    const LevelMapProperties* GetLevelProperties(const std::string& levelName) const;
    int GetNoteCountForLevel(const std::string& levelName) const;
    Vec3 GetOffsetForLevel(const std::string& levelName) const;

    /// These give opaque black for a scene that they don't know.
    Color GetColorForLevel(const std::string& levelName) const;
    Color GetLoaderColorForLevel(const std::string& levelName) const;
    Color GetLoaderTextColorForLevel(const std::string& levelName) const;
    Color GetBGColorForLevel(const std::string& levelName) const;
    Color GetColorForWorld(World thisWorld) const;

private:
    void OnLoaded() override;
    void CheckContent(std::vector<std::string>& faults) const override;

    static std::string GetUniqueRandomLevel(const std::vector<std::string>& alreadyUsedLevels,
                                            std::vector<std::string> choices);
    const WorldMapProperties* WorldOf(const std::string& levelName) const;
    const WorldMapProperties* WorldOfType(World type) const;
    std::vector<std::string> CandidatesOf(World type, int levelNumber) const;
    Color ColorOf(const std::string& levelName, Color WorldMapProperties::*color) const;

    std::string previousRandomChoice;
    World previousWorld = World::Lab;
    int previousLevelNumber = 0;
    size_t prevPossibleSelectionIndex = 0;
    std::vector<std::string> possibleLevels;  ///< The round that `ChooseNextLevel` is on.
};

/// Notes on an object of the map which level it stands for.
class LevelInfo : public Component {
public:
    LevelMapProperties myProperties;

    static void Describe(Description<LevelInfo>& self);
};

}  // namespace Tarnwick
