#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// The colours in which a world's levels are carved on the map, from the dug floor up to solid rock.
struct MiniaturePalette {
    Color floor{0.8f, 0.7f, 0.55f, 1};
    Color soft{0.9f, 0.84f, 0.72f, 1};
    Color hard{0.7f, 0.5f, 0.36f, 1};
    Color rock{0.4f, 0.36f, 0.34f, 1};
    Color base{0.45f, 0.33f, 0.24f, 1};  ///< The sides of the slab that carries a level.

    static void Describe(Description<MiniaturePalette>& self);
};

/// One level slot.
struct LevelMapProperties {
    std::string levelName;  ///< "level_3" for the third of its world.
    World parentWorld = World::Lab;
    std::vector<std::string> possibleLevels;  ///< Scenes. Lookups by name go by the first.
    Ref<SceneObject> levelParent;             ///< What stands for it on the map.
    Vec2 pivot;                               ///< Its place on the map.
    int totalNotes = 0;
    std::vector<Vec2> doors;  ///< The cells of its doors, which the map marks.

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
    MiniaturePalette miniature;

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
    /// The default colours for a scene that it doesn't know.
    MiniaturePalette GetPaletteForLevel(const std::string& levelName) const;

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
