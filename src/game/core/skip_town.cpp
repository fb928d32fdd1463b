/*
 * Waits for a frame end, then listens for players being added. The first one brings up the load
 * screen and starts a timer of game time, after which LoadItNow takes the screen down unless the
 * loader is busy.
 */
#include "game/core/skip_town.h"

#include "game/core/loader.h"
#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {
namespace {

constexpr float kShowing = 0.5f;  ///< Game seconds.

}  // namespace

void SkipTown::Describe(Description<SkipTown>& self) {
    self.Field("worldType", &SkipTown::worldType);
    self.Field("levelNumber", &SkipTown::levelNumber);
    self.Operation("LoadItNow", &SkipTown::LoadItNow);
}

Sequence SkipTown::Begin() {
    co_await FrameEnd();
    if (const auto players = PlayerManager::Instance()) players->OnPlayerAdded.Subscribe(this, &SkipTown::PlayerAdded);
}

void SkipTown::PlayerAdded() {
    // The exchange sets the flag and tests its old value in one go, so the screen and the timer
    // start once even if the event comes again.
    if (std::exchange(hasFired, true)) return;
    if (const auto interface = GameUIManager::Instance()) interface->ShowLoadScreen();
    PlayerManager::Instance()->OnPlayerAdded.Unsubscribe(this);
    Run(After(kShowing, [this] { LoadItNow(); }));
}

void SkipTown::LoadItNow() {
    // A load that is under way puts the screen away when it is done.
    const Ref<Loader> loader = Loader::Instance();
    if (loader && loader->loading) return;
    if (const auto interface = GameUIManager::Instance()) interface->HideLoadScreen();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SkipTown>;
