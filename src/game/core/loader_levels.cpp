/*
 * Takes the players out of one scene and into the next: the unload saves and clears the level
 * being left, and a load then brings in the map or another level with its saved objects. The
 * public calls only start sequences, which take turns through `loading`: the unload sets it at its
 * start and clears it at its end, so that the load that follows isn't refused. `levelIsInPlace`
 * tells `Save` whether there is a whole level to write, and the target's name comes from
 * `sceneToLoadNext` in the live save.
 */
#include "engine/image/image.h"
#include "engine/scene/scenes.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/core/saver.h"
#include "game/grid/level_grid.h"
#include "game/items/elevator.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {
namespace {

constexpr float kPauseAfterUnload = 0.5f;
constexpr float kPauseAfterLoad = 1;

Wait LoadScreenTransition() {
    // Without an interface there is no transition to wait for, so the wait is zero seconds.
    const Ref<GameUIManager> interface = GameUIManager::Instance();
    return RealSeconds(interface ? interface->loadScreenTransitionDuration : 0);
}

}  // namespace

void Loader::DoUnloadLevel() {
    Run(UnloadLevel(false));
}

void Loader::DoLoadSceneByName() {
    if (!loading) Run(LoadNewLevel());
}

void Loader::LoadLevelWithoutSaving(std::string sceneName) {
    // Refused before anything changes: the load under way goes where it was sent.
    if (loading) return Log::Warning("Loader failed to load - it was already loading something else.");
    std::string& next = LiveSave().sceneToLoadNext;
    if (!sceneName.empty()) {
        next = std::move(sceneName);
    } else if (!next.empty() && !levelSet->HasScene(next)) {
        // The exchange empties the stored name while handing the old one to the warning, so the
        // check below sends the players to the map. A name passed in by the caller isn't checked
        // against the level set.
        Log::Warning("The saved game was left in '{}', which is no level.", std::exchange(next, ""));
    }
    if (next.empty()) return LoadMap();
    Run(LoadNewLevel());
}

void Loader::LoadMap() {
    if (loading) return;
    for (const Ref<PlayerBehaviour>& player : PlayerManager::Instance()->activePlayers) {
        if (player) player->allowInput = false;
    }
    DoSaveLoadMap();
}

void Loader::DoSaveLoadMap() {
    Run(SaveLoadMap());
}

void Loader::SaveAndLoadNewLevel(bool dontSave) {
    const std::string& next = LiveSave().sceneToLoadNext;
    if (loading) {
        return TellMeAboutIt("Loader failed to Save and Load for Level " + next +
                                 " because it's already in the middle of loading something else.",
                             this);
    }
    TellMeAboutIt("Starting Save and Load to " + next, this);
    Run(SaveAndLoadNewLevelCoroutine(dontSave));
}

void Loader::Save() {
    const Ref<Saver> saver = Saver::Instance();
    // The cargo, the level and what else is being saved land together, or a piece could be in two places or none.
    saver->BeginSet();
    if (levelIsInPlace) {
        // The cargo goes first, so that the level's record leaves it out.
        if (GetElevator()) elevator->SaveElevatorObjects();
        SaveLevelData(Scenes().Active()->Name(), false);
    }
    saver->CommitSet();
}

Sequence Loader::UnloadLevel(bool shouldNotSave) {
    if (loading) co_return;
    FadeVolume(false);
    SetGravity(false);
    SetLoadScreen(true);
    co_await LoadScreenTransition();

    // The global record that the unload writes belongs with the level's files.
    Saver::Instance()->BeginSet();
    const Finally committed([] {
        if (const Ref<Saver> saver = Saver::Instance()) saver->CommitSet();
    });
    OnLevelUnload.Raise();
    co_await FrameEnd();

    const bool saving = !shouldNotSave && GetGameState() != GameState::StartScreen;
    if (saving) {
        Save();
        // Cleared before the objects go: a `Save` that came after their removal would otherwise
        // write the level without them.
        levelIsInPlace = false;
        RemoveSaveObjectsFromScene();
    }
    Saver::Instance()->CommitSet();
    if (saving) co_await FrameEnd();
    levelIsInPlace = false;
    co_await RealSeconds(kPauseAfterUnload);

    SetGravity(true);
    co_await FrameEnd();
    // The load screen stays up, but the flag has to drop here, because `LoadNewLevel` and
    // `SaveAndLoadMapCoroutine` both give up while it is set.
    loading = false;
}

Sequence Loader::LoadNewLevel() {
    if (loading) {
        SetGravity(true);
        Log::Warning("Loader failed to load - it was already loading something else.");
        co_return;
    }
    SetGravity(false);
    SetLoadScreen(true);
    co_await LoadScreenTransition();

    // A copy, since the name is needed again after several waits, and the live save may name
    // another scene by then.
    const std::string levelName = LiveSave().sceneToLoadNext;
    gameState = GameState::InGame;
    levelIsInPlace = false;
    co_await Scenes().Load(levelName);

    // Called for what it stores, not for its result. The level's own name then overrules the world
    // that it derived, if that name tells one.
    GetGameState();
    if (const std::optional<World> world = WorldOfLevel(levelName)) currentWorldType = *world;
    // The elevator arms the pits again when it lets its riders go.
    if (const auto grid = LevelGrid::Instance()) grid->armPits = false;
    co_await FrameEnd();

    RestoreLevel(levelName);
    co_await FrameEnd();

    if (GetElevator()) elevator->SetSpawnPositions();
    co_await FrameEnd();

    Arrive();
    co_await FrameEnd();

    if (const auto interface = GameUIManager::Instance()) interface->EnableCoinCounter();
    loading = false;
    Log::Info("{} is in play.", levelName);
    SetGravity(true);
    FadeVolume(true);
    co_await RealSeconds(kPauseAfterLoad);
}

void Loader::RestoreLevel(const std::string& levelName) {
    // Whatever the scene itself brought along goes first, or the objects spawned from the record
    // would stand beside it. A level without a record gets an empty one and so spawns nothing.
    RemoveSaveObjectsFromScene();
    const LevelData record = GetLevelData(levelName, false).value_or(LevelData());
    tempLevelSaveVersion = record.saveVersion;
    if (const auto grid = LevelGrid::Instance()) grid->SetGridTexture(GetLevelGridTexture(levelName));
    SpawnLevelObjects(record.levelObjects);
}

void Loader::Arrive() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    players->SetPlayersActive(true);
    players->AllowItems(Scenes().Active()->Name() != "Lab");
    // The exchange uses the direction up, so a later arrival that nobody set one for gets `none`.
    if (elevator) elevator->LevelLoad(std::exchange(elevatorDir, ElevatorDirection::none), players->activePlayers);
    // From here on `Save` writes the level. It is set before the event, so that a listener that
    // saves isn't passed over.
    levelIsInPlace = true;
    OnLevelLoad.Raise();
}

Sequence Loader::SaveLoadMap() {
    co_await UnloadLevel(false);
    Run(SaveAndLoadMapCoroutine());
}

Sequence Loader::SaveAndLoadMapCoroutine() {
    // If the unload was refused because another change was under way, this stops as well and
    // leaves that change alone.
    if (loading) co_return;
    PlayerManager::Instance()->SetPlayersActive(false);
    PlayerManager::Instance()->AllowItems(false);
    loading = true;
    SetGravity(false);
    // The state stays that of the scene being left until the map sets its own.
    GetGameState();
    co_await Scenes().Load("Map");
    co_await FrameEnd();
    co_await FrameEnd();

    if (const auto interface = GameUIManager::Instance()) interface->ShowSavingIndicator();
    loading = false;
    FadeVolume(true);
}

Sequence Loader::SaveAndLoadNewLevelCoroutine(bool shouldNotSave) {
    co_await UnloadLevel(shouldNotSave);
    co_await FrameEnd();
    co_await LoadNewLevel();
}

}  // namespace Tarnwick
