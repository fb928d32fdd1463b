// How players come into the game and leave it.

#include "engine/input/input.h"
#include "game/camera/follow_camera.h"
#include "game/camera/player_camera.h"
#include "game/core/loader.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/players/player_skins.h"
#include "game/ui/char_select_main.h"

namespace Tarnwick {
namespace {

constexpr float kYawTowardsCamera = 180;

bool IsOnStartScreen() {
    return Loader::Instance()->GetGameState() == Loader::GameState::StartScreen;
}

}  // namespace

bool PlayerManager::PlayerCanJoin() const {
    return playerCanJoin && std::ssize(activePlayers) < kMostPlayers && controlsActive &&
           !Loader::Instance()->loading && Time().Scale() > 0;
}

void PlayerManager::ResubscribeToPlayer(int playerID) {
    const Ref<InputPlayer> input = Input().Player(playerID);
    if (!input) return;
    // Unsubscribing first keeps it to one subscription however often this is called; otherwise one
    // press could arrive twice.
    input->onInput.Unsubscribe(this);
    input->onInput.Subscribe(this, &PlayerManager::OnPlayerJoin);
}

// The same button has two meanings. In play it adds the player at once; on the start screen it is
// passed to the character panel, provided that panel is open. Elsewhere the press is ignored.
void PlayerManager::OnPlayerJoin(const InputEvent& input) {
    if (input.action != "Action" || !input.button.Down() || !PlayerCanJoin()) return;
    if (Loader::IsInPlay()) {
        AddPlayer(input.playerId);
    } else if (const auto panel = CharSelectMain::Instance();
               panel && panel->Object().IsActive() && IsOnStartScreen()) {
        panel->OnPlayerJoin(input.playerId);
    }
}

/// In play the digger stays, and waits for its gamepad to come back.
void PlayerManager::OnControllerDisconnected(const ControllerNotice& notice) {
    const Ref<CharSelectMain> panel = CharSelectMain::Instance();
    // Somebody who is already in play is left alone even if the panel is open; others are taken
    // off the panel.
    if (panel && panel->Object().IsActive() && !FindPlayer(notice.controllerId))
        panel->OnPlayerQuit(notice.controllerId);
}

void PlayerManager::AddPlayer(int playerID) {
    const Ref<InputPlayer> input = Input().Player(playerID);
    if (!input || FindPlayer(playerID)) return;
    // From here on the action button no longer asks to join. RemovePlayer subscribes again.
    input->onInput.Unsubscribe(this);

    // Must run before the player enters activePlayers, because the size of that list can decide
    // the slot.
    const int slot = ProfileSlotFor(playerID);
    const PlayerProfile profile = globalSave.GetPlayerProfile(slot);
    const Ref<SceneObject> source = PlayAs(profile.character, slot);
    // Outside play there is no level to stand in; HandleOnLevelLoadEnd moves the player to a spawn
    // point later.
    const Vec3 place = Loader::IsInPlay() ? PlaceByTeamMate(playerID) : Vec3();

    const Ref<SceneObject> digger = Instantiate(source, {place, FromEuler(0, kYawTowardsCamera, 0)});
    const Ref<PlayerBehaviour> player = digger->Get<PlayerBehaviour>();
    // Kept switched off until the number, slot, list entry and skin are in place, so the object
    // does not run half set up.
    digger->SetActive(false);
    player->Initialize(playerID);
    digger->name = fmt::format("{} playerID: {} controlID: {}", source->name, playerID, slot);
    player->characterID = slot;
    activePlayers.push_back(player);
    player->playerAnimaton->playerSkins->ApplySkin(profile.skinIndex);
    digger->KeepAcrossLoads();
    digger->SetActive(true);

    // The rig comes first because the next line uses the follow camera without checking that there
    // is one.
    EnsureCameraRig();
    FollowCamera::Instance()->AddTarget(player, true);
    // Listeners run before CheckForMain, so for the first player GetMainPlayer may still be empty
    // at this moment.
    OnPlayerAdded.Raise(player);
    CheckForMain();
}

/// The slot that an input player had before, else the one after those in play. Two players in play never share a
/// slot, or they would be the same character with the same number: when that slot is taken, the lowest free one is
/// given instead, preferably one that no other input player may come back to.
int PlayerManager::ProfileSlotFor(int playerID) {
    const auto isHeld = [&](int slot) {
        return std::ranges::any_of(LivingPlayers(), [slot](const auto& player) { return player->characterID == slot; });
    };
    // A mapping outlives the player's stay, so a slot can be kept for somebody who has left and
    // may return.
    const auto isKept = [&](int slot) {
        return std::ranges::any_of(
            playerMappings, [&](const auto& mapping) { return mapping.first != playerID && mapping.second == slot; });
    };
    const auto known = playerMappings.find(playerID);
    // Slots count from zero, so with two players in play a newcomer without a mapping starts from
    // slot 2.
    int slot = known != playerMappings.end() ? known->second : static_cast<int>(activePlayers.size());
    if (isHeld(slot)) {
        std::optional<int> free;
        for (int each = kMostPlayers - 1; each >= 0; --each) {
            // Counting down makes the lowest suitable slot win. A slot kept for another never
            // replaces one that is not kept. With slots 0 to 3, 0 held and 1 kept, the choice goes
            // from 3 to 2 and stays there, as 1 is kept.
            if (!isHeld(each) && (!free || !isKept(each) || isKept(*free))) free = each;
        }
        // If every slot is held, the wanted one stands.
        slot = free.value_or(slot);
    }
    playerMappings[playerID] = slot;
    return slot;
}

/// Notes in the record that the character has been played, and gives its template.
Ref<SceneObject> PlayerManager::PlayAs(PlayerCharacter character, int slot) {
    switch (character) {
        case PlayerCharacter::Veza: globalSave.playedAsVeza = true; return prefabVeza;
        case PlayerCharacter::Ravo: globalSave.playedAsDiro = true; return prefabDiro;
        case PlayerCharacter::Voriv: globalSave.playedAsVoriv = true; return prefabVoriv;
        case PlayerCharacter::Vivu: globalSave.playedAsDira = true; return prefabDira;
        case PlayerCharacter::None: break;
    }
    Log::Warning("There is no prefab that matches the saved player profile for {}, so you get Veza as a fallback.",
                 slot);
    // Reached for a profile without a character. The fallback does not mark Veza as played.
    return prefabVeza;
}

void PlayerManager::EnsureCameraRig() const {
    // The rig survives level loads, so it is built for the first player and found again by later
    // ones.
    if (PlayerCamera::Instance()) return;
    const Ref<SceneObject> rig = Instantiate(cameraPrefab, {Vec3(), Quat()});
    rig->name = "Camera Rig";
    rig->KeepAcrossLoads();
}

void PlayerManager::RemovePlayer(int playerID) {
    // On the start screen a removal by number is ignored. An unknown number gives an empty
    // reference, which the other overload turns away.
    if (!IsOnStartScreen()) RemovePlayer(FindPlayer(playerID));
}

// The order counts: listeners are told while the player is still listed, then the entry goes, so
// that CheckForMain can pick a successor from those who remain.
void PlayerManager::RemovePlayer(Ref<PlayerBehaviour> player) {
    if (!player || !Contains(activePlayers, player)) return;
    ResubscribeToPlayer(player->playerID);
    OnPlayerRemoved.Raise(player);
    EraseFirst(activePlayers, player);
    player->Despawn();
    CheckForMain();
}

void PlayerManager::RemoveAllPlayers() {
    EraseDead(activePlayers);
    // Walks a copy, because RemovePlayer erases from activePlayers while the loop runs.
    for (const Ref<PlayerBehaviour>& player : LivingPlayers()) RemovePlayer(player);
}

void PlayerManager::CheckForMain() {
    const std::vector<Ref<PlayerBehaviour>> players = LivingPlayers();
    // A main player who is still in play keeps the role. Otherwise it passes to the one who joined
    // earliest; with nobody left the old number stays and finds no one.
    if (!GetMainPlayer() && !players.empty()) mainPlayerID = players.front()->playerID;
}

}  // namespace Tarnwick
