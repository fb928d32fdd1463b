#pragma once

#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"
#include "support/game_test.h"

namespace Tarnwick {

/// Cells are counted from the bottom left of the test level's map.
class GridTest : public GameTest {
protected:
    /// A level that nobody has joined.
    void Lay(const std::vector<std::string>& rows, const std::string& more = "") { Play(rows, more, 0); }

    static LevelGrid& Grid() { return *LevelGrid::Instance(); }
    template <class T = TileBasic>
    static Ref<T> Tile(float column, float row) {
        return Grid().GetTileAt(Cell(column, row)).template As<T>();
    }
    static Ref<TileBasic> Place(TileName kind, float column, float row) {
        return Grid().PlaceTileAt(kind, Cell(column, row).x, Cell(column, row).z);
    }
    static void Break(float column, float row) { Grid().DestroyTileAt(Cell(column, row)); }

    /// A row as a map would have it, any bridge being '='.
    static std::string Row(float row, int length) {
        std::string text;
        for (int column = 0; column < length; ++column) text += "#.shro+="[static_cast<int>(Tile(column, row)->Kind())];
        return text;
    }
};

}  // namespace Tarnwick
