/*
 * Shows tutorial lines by the players' average z, looked at every tickTime once they have settled.
 * MarkerPrompt does the timing, and each subclass decides in CheckPosition whether the line is
 * shown. PromptToLock also counts, frame by frame, how long the watched lock mode has been on.
 */
#include "game/ui/marker_prompts.h"

#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

namespace {

/// Seconds before the first look, in which the players reach their places.
constexpr float kSettleTime = 1;
const Vec3 kNowhere{9999, 99999, 9999};

}  // namespace

void MarkerPrompt::Describe(Description<MarkerPrompt>& self) {
    self.Base<TutorialPrompt>();
    self.Field("showPromptHere", &MarkerPrompt::showPromptHere);
    self.Field("hidePromptHere", &MarkerPrompt::hidePromptHere);
    self.Field("tickTime", &MarkerPrompt::tickTime);
}

Vec3 MarkerPrompt::AveragePlayerPosition() {
    // With nobody joined z is 9999, so with markers below that neither prompt shows or completes
    // by position.
    return PlayerManager::FirstPlayer() ? PlayerManager::Instance()->GetAveragePlayerPosition() : kNowhere;
}

void MarkerPrompt::OnStart() {
    HideSecondPrompt();
    nextTick = Time().Now() + kSettleTime;
}

void MarkerPrompt::OnFrame() {
    if (Time().Now() <= nextTick) return;
    nextTick = Time().Now() + tickTime;
    CheckPosition(AveragePlayerPosition().z);
}

void MarkerPrompt::SetShown(bool shown) {
    if (shown == showingMyPrompt) return;
    shown ? DisplayPrompt() : HidePrompt();
}

void PromptToLeap::CheckPosition(float north) {
    // With the markers at z 40 and 10, the line is hidden at 50, shown at 25 and completed at 9.
    if (north < hidePromptHere->Position().z) return PromptActionCompleted();
    SetShown(north < showPromptHere->Position().z);
}

void PromptToLock::Describe(Description<PromptToLock>& self) {
    self.Base<MarkerPrompt>();
    self.Field("minimumTimeToComplete", &PromptToLock::minimumTimeToComplete);
    self.Field("modeToMonitor", &PromptToLock::modeToMonitor);
}

void PromptToLock::OnEnable() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    Listen(players->OnPlayerAdded, &PromptToLock::PlayerAdded);
    // OnPlayerAdded tells only of later joins, so players already in are added by hand.
    for (const Ref<PlayerBehaviour>& player : players->activePlayers) PlayerAdded(player);
}

void PromptToLock::PlayerAdded(Ref<PlayerBehaviour> player) {
    Listen(player->OnDragLockAction, &PromptToLock::PlayerDragLock);
}

void PromptToLock::OnFrame() {
    MarkerPrompt::OnFrame();
    // Lock time counts even while the line is hidden. After 2 s held and 1 s off, 1 s is left.
    const float gain = activeMode == modeToMonitor ? Time().Delta() : -Time().Delta();
    timeSpentDragLock = std::max(0.0f, timeSpentDragLock + gain);
    if (timeSpentDragLock > minimumTimeToComplete) PromptActionCompleted();
}

void PromptToLock::CheckPosition(float north) {
    SetShown(hidePromptHere->Position().z < north && north < showPromptHere->Position().z);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PromptToLeap>;
template class Registered<Tarnwick::PromptToLock>;
