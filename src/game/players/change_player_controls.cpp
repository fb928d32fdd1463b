/*
 * Keeps one set of permissions for a scene and copies it onto players. A player who joins gets the
 * set at once through the manager's event, while those already in play get it two frames after the
 * start, and only in a new game. The public setters can change the present players and the stored
 * set differently, and the stored set decides what later players receive.
 */
#include "game/players/change_player_controls.h"

#include "game/core/global_save.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {
namespace {

std::vector<Ref<PlayerBehaviour>> PlayersInPlay() {
    const Ref<PlayerManager> manager = PlayerManager::Instance();
    if (!manager) return {};
    // This is a copy, so erasing the dead leaves the manager's own list as it was, and a change to
    // that list can't upset a caller's loop.
    std::vector<Ref<PlayerBehaviour>> players = manager->activePlayers;
    EraseDead(players);
    return players;
}

}  // namespace

void ChangePlayerControls::Describe(Description<ChangePlayerControls>& self) {
    self.Field("enablePickaxe", &ChangePlayerControls::enablePickaxe);
    self.Field("allowDig", &ChangePlayerControls::allowDig);
    self.Field("enableBrush", &ChangePlayerControls::enableBrush);
    self.Field("allowSweep", &ChangePlayerControls::allowSweep);
    self.Field("allowGrab", &ChangePlayerControls::allowGrab);
    self.Field("allowMovement", &ChangePlayerControls::allowMovement);
    self.Field("allowControls", &ChangePlayerControls::allowControls);
    self.Field("sceneStart", &ChangePlayerControls::sceneStart);
    self.Operation("SetAllPlayerControls", &ChangePlayerControls::SetAllPlayerControls);
    self.Operation("SetPlayerPickaxes", &ChangePlayerControls::SetPlayerPickaxes);
    self.Operation("SetPlayerBrushes", &ChangePlayerControls::SetPlayerBrushes);
    self.Operation("SetPlayerGrabs", &ChangePlayerControls::SetPlayerGrabs);
}

void ChangePlayerControls::OnEnable() {
    if (const Ref<PlayerManager> manager = PlayerManager::Instance()) {
        Listen(manager->OnPlayerAdded, &ChangePlayerControls::OnPlayerAdded);
    }
}

void ChangePlayerControls::OnStart() {
    Run(BeginNewGame());
}

Sequence ChangePlayerControls::BeginNewGame() {
    co_await FrameEnd();
    co_await FrameEnd();
    // The manager is looked up after the wait, so one that appears during these two frames still
    // counts.
    if (!PlayerManager::Instance() || !LiveSave().IsNewGame()) co_return;
    sceneStart.Raise();
    SetAllPlayerControls();
}

void ChangePlayerControls::OnPlayerAdded(Ref<PlayerBehaviour> player) {
    SetPlayerControls(player);
    sceneStart.Raise();
}

void ChangePlayerControls::SetPlayerControls(Ref<PlayerBehaviour> player) {
    // The order matters: allowDig is written before the pickaxe switch and allowSweep before the
    // brush switch, so that the tool switch has the final say.
    player->allowDig = allowDig;
    player->SetPickaxeEnabled(enablePickaxe);
    player->allowSweep = allowSweep;
    player->SetBrushEnabled(enableBrush);
    player->allowGrab = allowGrab;
    player->allowMovement = allowMovement;
    player->SetPlayerControlsActive(allowControls, &Object());
}

void ChangePlayerControls::SetAllPlayerControls() {
    // The field is changed before the loop, so the players here and those who join later both get
    // active controls.
    allowControls = true;
    for (const Ref<PlayerBehaviour>& player : PlayersInPlay()) SetPlayerControls(player);
}

void ChangePlayerControls::SetPlayerPickaxes(bool value) {
    // With false, the players here lose the pickaxe while both fields become true. OnPlayerAdded
    // then equips a newcomer, and a later SetAllPlayerControls gives the pickaxe back to everyone.
    enablePickaxe = allowDig = true;
    for (const Ref<PlayerBehaviour>& player : PlayersInPlay()) player->SetPickaxeEnabled(value);
}

void ChangePlayerControls::SetPlayerBrushes(bool value) {
    enableBrush = allowSweep = true;
    for (const Ref<PlayerBehaviour>& player : PlayersInPlay()) player->SetBrushEnabled(value);
}

void ChangePlayerControls::SetPlayerGrabs(bool value) {
    allowGrab = true;
    for (const Ref<PlayerBehaviour>& player : PlayersInPlay()) player->allowGrab = value;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ChangePlayerControls>;
