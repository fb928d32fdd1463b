/*
 * Runs the coin counter from the frame update, on two clocks. Money changes add to a running gain
 * or loss and renew the counter's real-time activity, which CoinUpdate compares with the clock to
 * show or hide it. Each running sum has its own limit in game time, after which it is cleared and
 * its readout switched off. Triggers are set through TriggerCoin, which only warns when there is
 * no animator.
 */
#include "engine/animation/cutout_animation.h"
#include "engine/widgets/text_label.h"
#include "game/core/loader.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

void GameUIManager::CoinUpdate() {
    const float until = lastCoinActivity + coinShowTime;
    const float now = Time().RealNow();
    // With lastCoinActivity at 20 and coinShowTime at 5, the counter shows before 25 and hides
    // after it, if auto-expiry is on. Only a change of state sets a trigger.
    if (coinVisible ? now > until && autoExpireCoinCounter : now < until) SetCoinVisible(!coinVisible);
    if (!coinCounterParent) return;

    if (PlayerManager::Instance()) totalText->text = std::to_string(LiveSave().cash);
    ExpireReadout(gains, *addingParent, showTimeAdd, "TimeUpAdd");
    ExpireReadout(losses, *subtractingParent, showTimeSubtract, "TimeUpSubtract");
}

void GameUIManager::SetCoinVisible(bool visible) {
    coinVisible = visible;
    // While the counter is switched off, as on the map, its animator uses up no triggers.
    coinText.ResetTrigger(visible ? "Hide" : "Show");
    TriggerCoin(visible ? "Show" : "Hide");
}

void GameUIManager::AddMoneyAmount(int amount) {
    CountTowards(gains, amount);
    addingParent->SetActive(true);
    addingText->text = fmt::format("+{}", gains.amount);
    TriggerCoin("CoinAdd");
}

void GameUIManager::SubtractMoneyAmount(int amount) {
    // Counted as negative, so losses of 30 and 20 in a row read -50 with no sign added here.
    CountTowards(losses, -amount);
    subtractingParent->SetActive(true);
    subtractingText->text = std::to_string(losses.amount);
    TriggerCoin("CoinSubtract");
}

void GameUIManager::CountTowards(Readout& readout, int amount) {
    lastCoinActivity = Time().RealNow();
    readout = {SaturatingAdd(readout.amount, amount), Time().Now()};
}

void GameUIManager::ExpireReadout(Readout& readout, SceneObject& shown, float showTime, std::string_view trigger) {
    // Each new amount renews lastChange, so the sum goes on growing until showTime has passed
    // without one.
    if (!shown.IsActive() || Time().Now() - readout.lastChange <= showTime) return;
    readout = {};
    shown.SetActive(false);
    if (coinAnimation) coinAnimation->QueueAnimation(0, "CoinSkull_BounceShine", false);
    TriggerCoin("CoinChange");
    TriggerCoin(trigger);
}

void GameUIManager::TriggerCoin(std::string_view trigger) const {
    if (!coinText) return Log::Warning("Can't find coin animator");
    coinText.SetTrigger(trigger);
}

void GameUIManager::EnableCoinCounter() {
    const Ref<Loader> loader = Loader::Instance();
    if (!coinCounterParent || !loader || loader->GetGameState() == Loader::GameState::StartScreen) return;
    coinCounterParent->SetActive(true);
    lastCoinActivity = Time().RealNow();
}

}  // namespace Tarnwick
