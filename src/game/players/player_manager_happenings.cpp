// Money, gems, rumble, and what single players do that others want to hear of.

#include "engine/input/input.h"
#include "game/camera/player_camera.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {
namespace {

// The detour through double matters for the lowest int: its magnitude, 2147483648, does not fit in
// an int, and std::abs on the int itself would overflow.
int Magnitude(int amount) {
    return TruncateToInt(std::abs(static_cast<double>(amount)));
}

}  // namespace

void PlayerManager::GotMoney(int amount) {
    if (const auto interface = GameUIManager::Instance()) interface->AddMoneyAmount(amount);
    globalSave.scoreTotalMoneyEarned = SaturatingAdd(globalSave.scoreTotalMoneyEarned, amount);
    globalSave.cash = SaturatingAdd(globalSave.cash, Magnitude(amount));
    // Raised last, so listeners that read globalSave find the new sums. The display is optional;
    // the record is kept without it.
    OnPlayerGotMoney.Raise(amount);
}

// Cash is not held at zero here. The caller limits the amount first, as CashPenalty does.
void PlayerManager::LoseMoney(int amount) {
    if (const auto interface = GameUIManager::Instance()) interface->SubtractMoneyAmount(amount);
    globalSave.cash = SaturatingAdd(globalSave.cash, -Magnitude(amount));
    OnPlayerLostMoney.Raise(amount);
}

void PlayerManager::GotGem() {
    globalSave.scoreTotalGemsCollected = SaturatingAdd(globalSave.scoreTotalGemsCollected, 1);
}

void PlayerManager::FossilGrabbed(bool value) const {
    if (value) OnPlayerGrabbedFossil.Raise();
}

void PlayerManager::SendPlayerSweep(Ref<PlayerBehaviour> player) const {
    OnPlayerSweep.Raise(player, player->frontCheckTransform->Position());
}

void PlayerManager::SendPlayerUse(Ref<PlayerBehaviour> player) const {
    OnPlayerUse.Raise(player, player->frontCheckTransform->Position());
}

void PlayerManager::Rumble(Ref<InputPlayer> /*player*/, float intensity) const {
    // Assigned, not added, so the latest call replaces the strength of an earlier one. Without a
    // camera nothing happens.
    if (const auto camera = PlayerCamera::Instance()) camera->baseShake = intensity;
}

void PlayerManager::SetSustainedRumble(float intensity) const {
    for (const Ref<PlayerBehaviour>& digger : activePlayers) {
        // Goes straight to the controllers, scaled by the saved setting: 0.5 there and an
        // intensity of 0.8 give 0.4.
        if (digger && digger->player) digger->player->SetRumble(globalSave.vibrationIntensity * intensity);
    }
}

}  // namespace Tarnwick
