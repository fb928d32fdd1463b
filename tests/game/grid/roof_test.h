/*
 * Gives tests the means to bring a roof down and read the result. A test strikes or forces a zone
 * to cave in, waits until the drops have come and gone, and compares the tiles with a drawn map.
 * Places are counted from the level's south-western corner, and kOrigin is added on the way to the
 * grid.
 */
#pragma once

#include "game/grid/cave_in_drop.h"
#include "game/grid/cave_in_zone.h"
#include "game/grid/level_grid.h"
#include "game/players/player_behaviour.h"
#include "support/game_test.h"

namespace Tarnwick {

/// Small levels whose roofs come down.
class RoofTest : public GameTest {
protected:
    static inline const Vec2 kEast{1, 0};
    static inline const Vec2 kNorth{0, 1};

    static TileName KindAt(int column, int row) {
        return LevelGrid::Instance()->GetTileNameAt(RoundToInt(kOrigin.x) + column, RoundToInt(kOrigin.z) + row);
    }
    /// The level's south-western corner, in the characters of a map.
    static std::vector<std::string> Tiles(int columns, int rows) {
        std::vector<std::string> lines(rows);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // The tile's number picks its character, and at() throws for a number beyond the
                // eighth. Rows count from the south while the first line is the northernmost: of 5
                // rows, row 0 goes to lines[4].
                lines[rows - 1 - row] += std::string_view("#.shro+|").at(static_cast<size_t>(KindAt(column, row)));
            }
        }
        return lines;
    }
    static Ref<CaveInZone> Zone(int number = 1) { return On<CaveInZone>(fmt::format("CaveIn {}", number)); }
    static bool IsFalling() { return bool(FindFirst<CaveInDrop>()); }

    /// One blow of the pickaxe.
    void Strike(Vec2 direction) {
        Face(direction);
        Tap("Action");
        RunSeconds(0.7f);
    }
    void RunUntilTheDustSettles() {
        // The fall must be seen to begin first, or a cave-in still to come would pass for one that
        // is over. A failed ASSERT leaves only this method, and the caller goes on.
        ASSERT_TRUE(RunUntil(IsFalling, 3));
        ASSERT_TRUE(RunUntil([] { return !IsFalling(); }));
    }
};

}  // namespace Tarnwick
