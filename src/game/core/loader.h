#pragma once

#include "game/core/level_data.h"
#include "game/core/singleton.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Tarnwick {

class Elevator;
class LevelSet;
struct PathParameters;

/// Runs every change of scene, and holds what the rest of the game needs to know about it. It lives from the title
/// screen until the return to it. Its timed waits count real time.
class Loader : public Singleton<Loader> {
public:
    /// The lab counts as `InGame`.
    enum class GameState { StartScreen, LevelSelect, InGame, InLab };
    enum class ElevatorDirection { none, up, down };

    /// Behind the load screen, before anything is saved.
    static inline Event<> OnLevelUnload;
    /// The saved objects are back and the elevator's arrival has begun.
    static inline Event<> OnLevelLoad;

    Asset<PathParameters> pathParams;
    Asset<LevelSet> levelSet;
    Color loadScreenColor;
    Color loadScreenTextColor;
    bool tellMeAboutYourself = false;
    float volumeFadetime = 0.5f;

    World currentWorldType = World::Lab;
    GameState gameState = GameState::StartScreen;
    ElevatorDirection elevatorDir = ElevatorDirection::none;  ///< How the elevator arrives in the next level.
    bool loading = false;
    bool quitting = false;

    static void Describe(Description<Loader>& self);
    static World StringToWorldType(std::string_view sceneString);
    /// A level's name tells its world more loosely than the names of other scenes; none if it doesn't tell.
    static std::optional<World> WorldOfLevel(std::string_view levelName);
    static bool OutOfBounds(Vec3 position);
    /// In the lab or a level, as opposed to a menu or the map.
    static bool IsInPlay() { return Instance() && Instance()->GetGameState() >= GameState::InGame; }

    /// Derives the state from the active scene, and stores it along with `currentWorldType`.
    GameState GetGameState();
    World GetWorldType() const;
    /// The active scene's level slot; 0 if it has none.
    int GetCurrentSceneIndex() const;
    Ref<Elevator> GetElevator();
    Vec3 GetElevatorPosition();

    void SetGravity(bool on);
    /// Effects and interface; the music is left alone.
    void FadeVolume(bool enabled);
    /// Also sets `loading`.
    void SetLoadScreen(bool value);
    void SetNextLevel(std::string levelName);
    void TellMeAboutIt(std::string_view message, const Referent* context = nullptr) const;

    // Between levels and the map

    void DoUnloadLevel();
    void DoLoadSceneByName();
    /// With an empty name: the level that the players were last in, or else the map.
    void LoadLevelWithoutSaving(std::string sceneName);
    void LoadMap();
    void DoSaveLoadMap();
    void SaveAndLoadNewLevel(bool dontSave);
    /// Writes the cargo and the level, unless a change of scene has taken them apart.
    void Save();

    // Out of play

    void GoToMenu();
    void GoToCredits();
    void SaveAndQuit();
    void EraseData();

    // Level records

    void SaveLevelData(const std::string& levelName, bool toResources);
    /// The saved record, else the shipped one.
    std::optional<LevelData> GetLevelData(const std::string& levelName, bool getResourceVersionOnly);
    /// The saved image, else the shipped one, else one blank pixel.
    Image GetLevelGridTexture(const std::string& levelName);
    void SpawnLevelObjects(const std::vector<LevelObject>& levelObjects, std::optional<Vec3> offset = {});
    void RemoveSaveObjectsFromScene();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Sequence Begin();
    void SceneLoaded(Ref<Scene> scene);
    void LoadPauseMenuWithJournal();
    Sequence LoadPauseMenuWithJournalAsync();
    Sequence RampVolume(bool enabled);

    Sequence UnloadLevel(bool shouldNotSave);
    Sequence LoadNewLevel();
    void RestoreLevel(const std::string& levelName);
    void Arrive();
    Sequence SaveLoadMap();
    Sequence SaveAndLoadMapCoroutine();
    Sequence SaveAndLoadNewLevelCoroutine(bool shouldNotSave);

    Sequence GoToMenuCoroutine();
    Sequence GoToCreditsCoroutine();
    Sequence IESaveAndQuit();
    Sequence StartErase();

    Ref<Elevator> elevator;
    std::string tempLevelSaveVersion;  ///< Of the record that the level was loaded from.
    bool levelIsInPlace = false;       ///< Its saved objects and the cargo exist, so saving it loses nothing.
    Vec3 cacheGravity{0, -9.8f, 0};
    SequenceHandle volumeFade;
};

}  // namespace Tarnwick
