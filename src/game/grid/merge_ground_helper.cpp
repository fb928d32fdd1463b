/*
 * Asks the level grid, if there is one, to merge its ground mesh whenever the player manager
 * reports an added player.
 */
#include "game/grid/merge_ground_helper.h"

#include "game/grid/level_grid.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

void MergeGroundHelper::OnStart() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (!players) return;
    players->OnPlayerAdded.Subscribe(this, [] {
        if (const auto grid = LevelGrid::Instance()) grid->MergeGroundMesh();
    });
}

}  // namespace Tarnwick

template class Registered<Tarnwick::MergeGroundHelper>;
