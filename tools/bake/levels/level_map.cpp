/*
 * Parses rows of characters into a square grid of tiles and a list of marks, the cells whose
 * symbol has a scene or a saved object. ReadLegend builds the table of symbols first; the
 * constructor then passes each character's symbol to Put, which checks the cell before storing
 * anything. Cells that no row covers keep the zero value of Tile, which is Wall, so a small map is
 * surrounded by wall.
 */
#include "bake/levels/level_map.h"

#include <fmt/format.h>

namespace Bake {
namespace {

constexpr int kMostPlayers = 4;
constexpr int kEast = 1;

std::map<char, Symbol> ReadLegend(const Value& legend) {
    std::map<char, Symbol> symbols{
        {'#', {Tile::Wall}},     {'.', {Tile::Ground}}, {'s', {Tile::Soft}},
        {'h', {Tile::Hard}},     {'r', {Tile::Rock}},   {'o', {Tile::Pit}},
        {'+', {Tile::Platform}}, {'|', {Tile::Bridge}}, {'=', {.tile = Tile::Bridge, .yaw = 90}},
    };
    for (int player = 0; player < kMostPlayers; ++player) {
        // The characters '1' to '4' become ground with a spawn point for playerID 0 to 3.
        Value& spawnPoint = symbols[static_cast<char>('1' + player)].scene = Value::Map();
        spawnPoint.Add("SpawnPoint", Value::Map()).Add("playerID", player);
    }
    for (const auto& [key, meaning] : legend.Members()) {
        if (key.size() != 1) throw Mistake(meaning, "A legend's keys are single characters.");
        // emplace leaves an existing entry alone and reports it, so a legend can't redefine the
        // built-in characters or the player digits.
        if (!symbols.emplace(key[0], Read<Symbol>(meaning)).second) {
            throw Mistake(meaning, fmt::format("'{}' already has a meaning.", key));
        }
    }
    return symbols;
}

bool IsInGrid(Int2 cell) {
    return glm::clamp(cell, 0, LevelMap::kSide - 1) == cell;
}

/// A channel holds hundredths of its full scale.
uint8_t ToLevel(int number) {
    // Adding 50 rounds to the nearest level: Bridge, number 7, gives (1785 + 50) / 100 = 18, where
    // plain division would give 17.
    return static_cast<uint8_t>((number * 255 + 50) / 100);
}

}  // namespace

void Symbol::Describe(Description<Symbol>& self) {
    self.Field("tile", &Symbol::tile);
    self.Field("scene", &Symbol::scene);
    self.Field("saved", &Symbol::saved);
    self.Field("data", &Symbol::data);
    self.Field("yaw", &Symbol::yaw);
    self.Field("offset", &Symbol::offset);
}

LevelMap::LevelMap(const Value& map, Int2 origin, const Value& legend) {
    const std::map<char, Symbol> symbols = ReadLegend(legend);
    // The first row is the northernmost, and y is lowered before each row is read. With origin.y =
    // 10 and three rows they land on 12, 11 and 10.
    int y = origin.y + static_cast<int>(map.Size());
    for (const Value& line : map.Items()) {
        const std::string& text = line.AsString();
        if (text.empty() || text.size() != map[0].AsString().size()) {
            throw Mistake(line, "The rows of a map are texts of one length.");
        }
        Int2 cell{origin.x, --y};
        for (const char character : text) {
            const auto symbol = symbols.find(character);
            if (symbol == symbols.end()) throw Mistake(line, fmt::format("The legend has no '{}'.", character));
            Put(cell, symbol->second, line);
            ++cell.x;
        }
    }
}

void LevelMap::Put(Int2 cell, const Symbol& symbol, const Value& line) {
    if (!IsInGrid(cell)) throw Mistake(line, fmt::format("This row leaves the grid of {0} by {0} cells.", kSide));
    // A cell is on the rim if a diagonal neighbour at either end falls outside: x = 0 fails
    // through cell - 1, x = 49 through cell + 1.
    if (symbol.tile != Tile::Wall && (!IsInGrid(cell - 1) || !IsInGrid(cell + 1))) {
        throw Mistake(line, "The grid's outermost cells must be wall.");
    }
    tiles[cell.y][cell.x] = symbol.tile;
    // Only odd quarter turns run east: a yaw of 90 or -90 does, 0 or 180 doesn't.
    runsEast[cell.y][cell.x] = symbol.tile == Tile::Bridge && RoundToInt(symbol.yaw / 90) % 2 != 0;
    if (!symbol.scene.IsNull() || !symbol.saved.IsNull()) marks.push_back({cell, symbol});
}

Tile LevelMap::At(Int2 cell) const {
    return IsInGrid(cell) ? tiles[cell.y][cell.x] : Tile::Wall;
}

Bounds LevelMap::OpenBounds() const {
    // The minimum starts beyond the last cell so that the first open cell pulls it in; a map of
    // nothing but wall leaves it there.
    Bounds bounds{{kSide, 0, kSide}, {}};
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            if (tiles[y][x] != Tile::Wall) bounds.Include(Vec3(x, 0, y));
        }
    }
    return bounds;
}

Image LevelMap::GridImage() const {
    Image image(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            image.SetBytes(x, y, {ToLevel(static_cast<int>(tiles[y][x])), ToLevel(runsEast[y][x] ? kEast : 0)});
        }
    }
    return image;
}

}  // namespace Bake
