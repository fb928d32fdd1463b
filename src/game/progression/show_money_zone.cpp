/*
 * Pins the coin counter on entry and releases it on exit. Both trigger events run one callback
 * that reads `playerIsNearby` at that moment, and disabling the zone lets go of a counter it still
 * holds.
 */
#include "game/progression/show_money_zone.h"

#include "game/ui/game_ui_manager.h"

namespace Tarnwick {
namespace {

void PinCoinCounter(bool pinned) {
    const Ref<GameUIManager> ui = GameUIManager::Instance();
    if (!ui) return;
    if (pinned) {
        ui->EnableCoinCounter();
    } else {
        ui->DisableCoinCounter();
    }
    // Expiry is switched off while pinned and back on afterwards.
    ui->CoinCounterAutoExpire(!pinned);
}

}  // namespace

void ShowMoneyZone::OnCreate() {
    const auto recount = [this](Ref<PlayerBehaviour> /*player*/) { PinCoinCounter(playerIsNearby); };
    OnPlayerEntered.Subscribe(this, recount);
    OnPlayerExited.Subscribe(this, recount);
}

void ShowMoneyZone::OnDisable() {
    // The counter outlives the level.
    if (playerIsNearby) PinCoinCounter(false);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ShowMoneyZone>;
