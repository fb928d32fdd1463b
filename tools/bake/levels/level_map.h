#pragma once

#include <array>

#include "bake/recipe.h"
#include "engine/image/image.h"

namespace Bake {

/// The game's kinds of tile, by the numbers that grid images hold.
enum class Tile { Wall, Ground, Soft, Hard, Rock, Pit, Platform, Bridge };

/// What one character of a map stands for.
struct Symbol {
    Tile tile = Tile::Ground;
    Value scene;  ///< A template's name, or an object.
    Value saved;  ///< A template's name.
    Value data;
    float yaw = 0;
    Vec3 offset;

    static void Describe(Description<Symbol>& self);
};

/// The cells of a level, from the `map`, `origin` and `legend` of its file.
class LevelMap {
public:
    static constexpr int kSide = 50;

    struct Mark {
        Int2 cell;
        Symbol symbol;
    };

    LevelMap(const Value& map, Int2 origin, const Value& legend);

    /// Wall beyond the map.
    Tile At(Int2 cell) const;
    /// The cells that place a template, in the order of reading.
    const std::vector<Mark>& Marks() const { return marks; }
    /// Around the middles of the cells that aren't wall.
    Bounds OpenBounds() const;
    Image GridImage() const;

private:
    void Put(Int2 cell, const Symbol& symbol, const Value& line);

    std::array<std::array<Tile, kSide>, kSide> tiles{};  ///< `[y][x]`.
    std::array<std::array<bool, kSide>, kSide> runsEast{};
    std::vector<Mark> marks;
};

}  // namespace Bake
