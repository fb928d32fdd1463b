#pragma once

#include <map>

#include "game/core/global_save.h"
#include "game/core/singleton.h"

namespace Engine {
class InputPlayer;
struct ControllerNotice;
struct InputEvent;
}  // namespace Engine

namespace Tarnwick {

class QuestSet;
class SettingsManager;
struct PlayerParameters;

/// Owns the players of a run and the live global record: joining, leaving, respawning, money and rumble.
class PlayerManager : public Singleton<PlayerManager> {
public:
    /// After the player is in play, skinned and followed by the camera.
    Event<Ref<PlayerBehaviour>> OnPlayerAdded;
    /// While the player is still in `activePlayers`.
    Event<Ref<PlayerBehaviour>> OnPlayerRemoved;
    /// These two tell the player's front check point.
    Event<Ref<PlayerBehaviour>, Vec3> OnPlayerSweep;
    Event<Ref<PlayerBehaviour>, Vec3> OnPlayerUse;
    Event<ItemType> OnUseItem;
    Event<> OnPitDeath;
    /// The distance rolled.
    Event<float> OnDodgeRoll;
    Event<int> OnPlayerGotMoney;
    Event<int> OnPlayerLostMoney;
    Event<> OnPlayerGrabbedFossil;

    Asset<QuestSet> collectorQuestSet;
    Ref<SettingsManager> settingsManager;
    Ref<SceneObject> cameraPrefab;
    Ref<SceneObject> prefabVeza;
    Ref<SceneObject> prefabDiro;  ///< Ravo.
    Ref<SceneObject> prefabVoriv;
    Ref<SceneObject> prefabDira;  ///< Vivu.
    Asset<PlayerParameters> playerParameters;
    LayerMask respawnCheckLayer;  ///< What makes a cell unfit for spawning.

    GlobalSave globalSave;
    std::vector<std::string> chosenLevels;            ///< The scene of each level slot for this launch.
    std::vector<Ref<PlayerBehaviour>> activePlayers;  ///< In the order of joining.
    bool playerCanJoin = true;
    bool countingPlaytime = false;
    bool allowItems = false;
    bool controlsActive = true;

    static void Describe(Description<PlayerManager>& self);

    // The global record

    GlobalSave LoadGlobalSave();
    void SaveGlobalSave();
    void ResetGlobalSave();

    // Joining and leaving

    bool PlayerCanJoin() const;
    /// Which saved profile that input player gets when it is added. Without this, the first join takes the slot that
    /// the number of players gives.
    void SetProfileSlot(int playerID, int slot) { playerMappings[playerID] = slot; }
    void AddPlayer(int playerID);
    void RemovePlayer(int playerID);
    void RemovePlayer(Ref<PlayerBehaviour> player);
    void RemoveAllPlayers();
    void ResubscribeToPlayer(int playerID);
    void CheckForMain();
    int GetMainPlayerID() const { return mainPlayerID; }
    void SetMainPlayerID(int id) { mainPlayerID = id; }

    // All players

    /// Makes them let go of what they hold. Unfreeze with the object that froze.
    void SetPlayerControlsActive(bool value, Ref<SceneObject> freezer);
    void SetPlayersActive(bool value);
    void SendReleaseToAllPlayers();
    void SetPlayerBoneSprings(float weight);
    void AllowItems(bool allow) { allowItems = allow; }
    /// The one who has been in play longest. None if there is no player, or no manager.
    static Ref<PlayerBehaviour> FirstPlayer() {
        return Instance() && !Instance()->activePlayers.empty() ? Instance()->activePlayers.front() : nullptr;
    }
    Ref<PlayerBehaviour> GetMainPlayer() const;
    Ref<SceneObject> GetMainPlayerObject() const;
    Ref<PlayerBehaviour> GetClosestPlayerTo(Vec3 position) const;
    Vec3 GetAveragePlayerPosition() const;

    // Coming back

    Vec3 GetSpawnPoint(int playerID) const;
    /// The free walkable cell nearest to that x and z; in the first level the spawn point, lest its lessons be skipped.
    Vec3 FindSpawnZone(Vec2 spawnAround, int playerId) const;
    void CashPenalty(Ref<PlayerBehaviour> player, bool spawnCash);
    void HandlePlayerDeath(Ref<PlayerBehaviour> player);
    void MenuRespawnPlayer(Ref<PlayerBehaviour> player);
    void RespawnNearby(Ref<PlayerBehaviour> player);

    // Money and happenings

    void GotMoney(int amount);
    void LoseMoney(int amount);
    void GotGem();
    void PlayerUsedItem(ItemType item) const { OnUseItem.Raise(item); }
    void FossilGrabbed(bool value) const;
    void SendPlayerSweep(Ref<PlayerBehaviour> player) const;
    void SendPlayerUse(Ref<PlayerBehaviour> player) const;
    void PlayerFellInPit() const { OnPitDeath.Raise(); }
    void PlayerDodgeRoll(float distance) const { OnDodgeRoll.Raise(distance); }
    /// By way of the camera's shake, so every controller feels it.
    void Rumble(Ref<InputPlayer> player, float intensity) const;
    void SetSustainedRumble(float intensity) const;

private:
    void OnStart() override;
    void OnFrame() override;

    void HandleOnLevelLoadStart();
    void HandleOnLevelLoadEnd();
    /// A copy without dead entries, so it may be walked while players come and go.
    std::vector<Ref<PlayerBehaviour>> LivingPlayers() const;
    Ref<PlayerBehaviour> FindPlayer(int playerID) const;

    void OnPlayerJoin(const InputEvent& input);
    void OnControllerDisconnected(const ControllerNotice& notice);
    int ProfileSlotFor(int playerID);
    Ref<SceneObject> PlayAs(PlayerCharacter character, int slot);
    void EnsureCameraRig() const;

    Vec3 FindSpawnZoneAround(Vec3 position, int playerID) const;
    /// The free walkable cell nearest to that x and z, in any level.
    Vec3 FreeCellNear(Vec2 spawnAround, int playerId) const;
    Vec3 PlaceByTeamMate(int playerID) const;
    Sequence RespawnPlayer(Ref<PlayerBehaviour> player, float respawnDelay);
    Sequence WithEverybodyFrozen(Sequence respawn);
    Sequence IMenuRespawnPlayer(Ref<PlayerBehaviour> player);
    Sequence IRespawnNearby(Ref<PlayerBehaviour> player);

    std::map<int, int> playerMappings;  ///< The profile slot of each input player that has joined in this run.
    int mainPlayerID = -1;
};

}  // namespace Tarnwick
