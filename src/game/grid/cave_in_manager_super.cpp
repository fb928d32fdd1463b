// The cave-in that takes a whole level.

#include "game/camera/player_camera.h"
#include "game/grid/cave_in_manager.h"
#include "game/grid/cave_in_parameters.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "game/items/elevator.h"

namespace Tarnwick {

// Keeps the totals of the starting layout, against which BreakableShare later measures what is
// left.
void CaveInManager::CountTilePercentage() {
    numBreakableTiles = static_cast<float>(LevelGrid::Instance()->breakableTiles.size());
    numWalkableTiles = static_cast<float>(LevelGrid::Instance()->walkableTiles.size());
    ShowTilePercentage();
}

void CaveInManager::ShowTilePercentage() {
    TellMe(fmt::format("There are {} tiles in total, and {} are breakable ({}%)", numBreakableTiles + numWalkableTiles,
                       numBreakableTiles, BreakableShare() * 100));
}

// The live count over the starting total: with 60 breakable and 40 walkable at first, 30 breakable
// ones left give 0.3. The minimum of 1 avoids dividing by zero when nothing was counted.
float CaveInManager::BreakableShare() const {
    const float counted = std::max(1.0f, numBreakableTiles + numWalkableTiles);
    return static_cast<float>(LevelGrid::Instance()->breakableTiles.size()) / counted;
}

void CaveInManager::OnTileDestroyed(Ref<TileBasic> /*tile*/) {
    // Only a share below the threshold gets past, so a threshold of 0 never does. The flag keeps
    // tiles lost during a super cave-in from starting another.
    if (superCaveInActive || percentTileThreshold <= BreakableShare()) return;
    TellMe(fmt::format("Percent remaining tile: {}% and tile threshold is {} so I'm going to start a Super CaveIn",
                       BreakableShare(), percentTileThreshold));
    StartSuper();
}

Sequence CaveInManager::PerformSuperCaveIn() {
    if (superCaveInActive) co_return;
    // While this is set, ExecuteCaveIn turns new cave-ins away; those already past its check go on
    // dropping.
    superCaveInActive = true;
    if (const auto camera = PlayerCamera::Instance()) camera->StopCameraShake();

    // Listed in advance, because landing tiles change the grid during the waits.
    const std::vector<Vec2> cells = CellsOfSuperCaveIn();
    for (const Vec2& cell : cells) {
        DropTile(Random().Pick(caveInTypes), cell, {});
        co_await Seconds(caveInParameters->timeBetweenCaveIns);
    }

    if (const auto camera = PlayerCamera::Instance()) camera->SetLoopingCameraShake(false);
    superCaveInActive = false;
    numCaveInTracker = 0;
}

/// The farthest from the elevator comes first.
std::vector<Vec2> CaveInManager::CellsOfSuperCaveIn() const {
    const Ref<Elevator> elevator = FindFirst<Elevator>();
    // With no cells the sequence ends without a wait, and Pick isn't called on an empty
    // caveInTypes.
    if (!elevator || caveInTypes.empty()) return {};
    const auto fromElevator = [at = elevator->Position()](Vec2 cell) { return Distance(cell, Vec2(at.x, at.z)); };

    std::vector<Vec2> cells;
    for (const Ref<TileBasic>& tile : LevelGrid::Instance()->walkableTiles) {
        const Vec2 cell(tile->x, tile->y);
        // With a distance of 5, a cell exactly 5 away stays open and one at 5.1 is listed.
        if (fromElevator(cell) > superCaveInStopDistance) cells.push_back(cell);
    }
    std::ranges::stable_sort(cells, std::greater(), fromElevator);
    return cells;
}

void CaveInManager::TellMe(std::string_view message) const {
    if (tellMeAboutYourself) Log::Info(*this, "{}", message);
}

}  // namespace Tarnwick
