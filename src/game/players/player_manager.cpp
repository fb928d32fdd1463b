/*
 * Keeps the global save record for the length of a run and steers the joined players through level
 * changes. OnStart loads the record, applies the settings and then subscribes to input and to the
 * loader. When a level unloads, the record is saved and the players are switched off; when the
 * next one has loaded, they are put on their spawn points and switched on again. The remaining
 * methods work on activePlayers, mostly through LivingPlayers, whose filtered copy spares them the
 * check for dead entries.
 */
#include "game/players/player_manager.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "game/core/level_set.h"
#include "game/core/loader.h"
#include "game/core/saver.h"
#include "game/core/start_up.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/progression/quest_set.h"
#include "game/ui/settings_manager.h"

namespace Tarnwick {
namespace {

void EnsurePlatformManager() {
    // One that is already in the scene is kept, so there is no second. Without a template nothing
    // is created.
    if (FindFirst<AndroPlatformManager>()) return;
    if (const Ref<SceneObject> source = Resources().Template("AndroidPlatformManager")) {
        Instantiate(source, {Vec3(), Quat()});
    }
}

}  // namespace

void PlayerManager::Describe(Description<PlayerManager>& self) {
    // The text and the member pointer of a row name the same field. State that is built up during
    // a run, such as globalSave, activePlayers and mainPlayerID, is not listed.
    self.Field("collectorQuestSet", &PlayerManager::collectorQuestSet);
    self.Field("settingsManager", &PlayerManager::settingsManager);
    self.Field("cameraPrefab", &PlayerManager::cameraPrefab);
    self.Field("prefabVeza", &PlayerManager::prefabVeza);
    self.Field("prefabDiro", &PlayerManager::prefabDiro);
    self.Field("prefabVoriv", &PlayerManager::prefabVoriv);
    self.Field("prefabDira", &PlayerManager::prefabDira);
    self.Field("playerParameters", &PlayerManager::playerParameters);
    self.Field("respawnCheckLayer", &PlayerManager::respawnCheckLayer);
}

void PlayerManager::OnStart() {
    // Replaces the whole record, so anything written to globalSave before this point would be
    // lost.
    globalSave = LoadGlobalSave();
    if (settingsManager) settingsManager->ApplySavedSettings();
    EnsurePlatformManager();
    // Lets the input players that exist now ask to join with their action button.
    for (const InputPlayer& input : Input().Players()) ResubscribeToPlayer(input.PlayerId());
    Listen(Input().onControllerDisconnected, &PlayerManager::OnControllerDisconnected);
    Listen(Loader::OnLevelUnload, &PlayerManager::HandleOnLevelLoadStart);
    Listen(Loader::OnLevelLoad, &PlayerManager::HandleOnLevelLoadEnd);
}

void PlayerManager::OnFrame() {
    if (countingPlaytime) globalSave.scorePlaytime += Time().Delta();
}

// Returns the record without storing it; the caller assigns it. A record that cannot be loaded
// becomes a default one. As a side effect the first call chooses the levels, and later calls keep
// that choice as long as the list is not empty.
GlobalSave PlayerManager::LoadGlobalSave() {
    GlobalSave record = Saver::Instance()->LoadRecord<GlobalSave>(SaveType::GlobalSaveJSON, "").value_or(GlobalSave());
    if (chosenLevels.empty()) {
        const LevelSet& levels = *Loader::Instance()->levelSet;
        chosenLevels = levels.ChooseAllLevels();
        levels.CheckLevelDataExists(chosenLevels);
    }
    const auto isBlank = [](const PlayerProfile& profile) { return profile.character == PlayerCharacter::None; };
    // One blank profile is enough to replace the whole set, including the profiles that do have a
    // character.
    if (std::ranges::any_of(record.playerProfiles, isBlank)) record.playerProfiles = PlayerProfile::Defaults();
    return record;
}

void PlayerManager::SaveGlobalSave() {
    // Stamped before the conversion, so that the text that is written carries the new time.
    globalSave.StampTime();
    Saver::Instance()->SaveTextData(ToJson(globalSave), SaveType::GlobalSaveJSON, "");
}

void PlayerManager::ResetGlobalSave() {
    // Clears the record in memory; the stored one stays until the next SaveGlobalSave. The chosen
    // levels and the profile slots are not touched.
    globalSave = {};
}

void PlayerManager::HandleOnLevelLoadStart() {
    SaveGlobalSave();
    SetPlayersActive(false);
}

void PlayerManager::HandleOnLevelLoadEnd() {
    for (const Ref<PlayerBehaviour>& player : LivingPlayers()) {
        // Moved while still switched off, so the player does not come alive at its place in the
        // previous level.
        player->GoToSpawnPoint(GetSpawnPoint(player->playerID));
        player->Object().SetActive(true);
    }
}

std::vector<Ref<PlayerBehaviour>> PlayerManager::LivingPlayers() const {
    std::vector<Ref<PlayerBehaviour>> players = activePlayers;
    EraseDead(players);
    return players;
}

void PlayerManager::SetPlayerControlsActive(bool value, Ref<SceneObject> freezer) {
    // PlayerCanJoin reads this as well, so nobody can join while the controls are frozen.
    controlsActive = value;
    for (const Ref<PlayerBehaviour>& player : LivingPlayers()) {
        player->OnInputRelease();
        player->SetPlayerControlsActive(value, freezer);
    }
}

void PlayerManager::SetPlayersActive(bool value) {
    // Copies the raw list instead of using LivingPlayers, so that a dead entry is met here and
    // logged.
    for (const Ref<PlayerBehaviour>& player : std::vector(activePlayers)) {
        if (!player) {
            Log::Warning("SetPlayersActive has encountered a missing player!");
            continue;
        }
        player->Object().KeepAcrossLoads();
        player->Object().SetActive(value);
        // Speed left over from before the change must not carry the player on afterwards.
        player->myRigidbody->velocity = player->myRigidbody->angularVelocity = {};
    }
}

void PlayerManager::SendReleaseToAllPlayers() {
    for (const Ref<PlayerBehaviour>& player : LivingPlayers()) player->OnInputRelease();
}

void PlayerManager::SetPlayerBoneSprings(float weight) {
    for (const Ref<PlayerBehaviour>& player : LivingPlayers()) player->playerAnimaton->SetBoneSpringWeight(weight);
}

// Gives an empty reference for an unknown number, for instance for the -1 that mainPlayerID holds
// until a main player has been picked.
Ref<PlayerBehaviour> PlayerManager::FindPlayer(int playerID) const {
    for (const Ref<PlayerBehaviour>& player : activePlayers) {
        if (player && player->playerID == playerID) return player;
    }
    return {};
}

Ref<PlayerBehaviour> PlayerManager::GetMainPlayer() const {
    return FindPlayer(mainPlayerID);
}

Ref<SceneObject> PlayerManager::GetMainPlayerObject() const {
    const Ref<PlayerBehaviour> player = GetMainPlayer();
    return player ? &player->Object() : nullptr;
}

Ref<PlayerBehaviour> PlayerManager::GetClosestPlayerTo(Vec3 position) const {
    const std::vector<Ref<PlayerBehaviour>> players = LivingPlayers();
    // std::ranges::min must not be given an empty range. When two players are equally near, the
    // one who joined first wins.
    if (players.empty()) return {};
    return std::ranges::min(players, {}, [&](const auto& player) { return Distance(player->Position(), position); });
}

Vec3 PlayerManager::GetAveragePlayerPosition() const {
    const std::vector<Ref<PlayerBehaviour>> players = LivingPlayers();
    Vec3 mean;
    // Each position is divided before it is added: x values of 2 and 6 give 1 + 3 = 4. With no
    // players the loop does not run, so nothing is divided by zero.
    for (const Ref<PlayerBehaviour>& player : players) mean += player->Position() / static_cast<float>(players.size());
    return mean;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerManager>;
