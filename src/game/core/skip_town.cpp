#include "game/core/skip_town.h"

#include "game/players/player_manager.h"
#include "game/ui/game_ui_manager.h"

namespace Tarnwick {

void SkipTown::Describe(Description<SkipTown>& self) {
    self.Field("worldType", &SkipTown::worldType);
    self.Field("levelNumber", &SkipTown::levelNumber);
}

Sequence SkipTown::Begin() {
    co_await FrameEnd();
    if (const auto players = PlayerManager::Instance()) players->OnPlayerAdded.Subscribe(this, &SkipTown::PlayerAdded);
}

void SkipTown::PlayerAdded() {
    if (std::exchange(hasFired, true)) return;
    if (const auto interface = GameUIManager::Instance()) interface->ShowLoadScreen();
    PlayerManager::Instance()->OnPlayerAdded.Unsubscribe(this);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SkipTown>;
