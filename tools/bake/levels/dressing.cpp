/*
 * Scatters ornaments over wall cells and merges legends, working from the fields that Describe
 * binds to a dressing document. WallTops walks the grid cell by cell and keeps a list of occupied
 * cells, which starts with the map's marks and grows with each ornament placed. All draws come
 * from one random source in a fixed order, so adding, removing or moving a draw rearranges
 * everything after it.
 */
#include "bake/levels/dressing.h"

#include <fmt/format.h>

#include "engine/base/random_source.h"

namespace Bake {
namespace {

constexpr float kOrnamentChance = 0.6f;
constexpr int kSight = 8;  ///< Cells. Rock further from any floor is hardly ever in the picture.
constexpr float kSmallestScale = 0.75f;
constexpr float kLargestScale = 1.15f;
constexpr float kFurthestShift = 0.3f;

// Searches a square, not a circle, and includes the cell itself. Cells beyond the grid count as
// wall, so it may be asked about cells at the very edge.
bool HasFloorWithin(const LevelMap& map, Int2 cell, int reach) {
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            if (map.At(cell + Int2(x, y)) != Tile::Wall) return true;
        }
    }
    return false;
}

Value Place(const Value& source, Vec3 middle, RandomSource& random) {
    const Vec2 shift = random.InsideCircle() * kFurthestShift;
    Value object = Value::Map();
    object.Add("base", source);
    object.Add("position", Value::List({middle.x + shift.x, middle.y, middle.z + shift.y}));
    object.Add("rotation", Value::List({0, random.Between(0, 359), 0}));
    object.Add("scale", random.Range(kSmallestScale, kLargestScale));
    return object;
}

// The levels that name it do the baking; this only finds its mistakes.
const Recipe kDressing{".dressing", {"levels"}, [](Job& job) { Read<Dressing>(job.Document()); }};

}  // namespace

void Dressing::Ornament::Describe(Description<Ornament>& self) {
    self.Field("template", &Ornament::source);
    self.Field("clearance", &Ornament::clearance);
}

void Dressing::Describe(Description<Dressing>& self) {
    self.Field("legend", &Dressing::legend);
    self.Field("wallTops", &Dressing::wallTops);
    self.Field("wallHeight", &Dressing::wallHeight);
}

Value Dressing::LegendWith(const Value& own) const {
    Value whole = legend.IsNull() ? Value::Map() : legend;
    // Set replaces a shared meaning of the same key, so the merged legend holds each character
    // once and ReadLegend doesn't take the level's version for a duplicate.
    for (const auto& [key, meaning] : own.Members()) whole.Set(key, meaning);
    return whole;
}

Value Dressing::WallTops(const LevelMap& map) const {
    Value objects = Value::Map();
    if (wallTops.empty()) return objects;

    std::vector<std::pair<Int2, int>> taken;  // Each with its clearance.
    // Marks need no clearance of their own, but an ornament still keeps its own clearance from
    // them.
    for (const LevelMap::Mark& mark : map.Marks()) taken.emplace_back(mark.cell, 0);

    RandomSource random;
    for (int y = 0; y < LevelMap::kSide; ++y) {
        for (int x = 0; x < LevelMap::kSide; ++x) {
            const Int2 cell{x, y};
            if (!random.Chance(kOrnamentChance) || !HasFloorWithin(map, cell, kSight)) continue;
            const Ornament ornament = random.Pick(wallTops);
            const auto crowds = [&](const auto& other) {
                // Clearances add up: with 2 and 1 the cells must be at least 3 apart, so an offset
                // of (2, 2), about 2.83, is too close and (3, 0) is allowed.
                return glm::length(Vec2(cell - other.first)) < ornament.clearance + other.second;
            };
            if (HasFloorWithin(map, cell, ornament.clearance) || std::ranges::any_of(taken, crowds)) continue;
            taken.emplace_back(cell, ornament.clearance);
            objects.Add(fmt::format("/{} {} {}", ornament.source.AsString(), x, y),
                        Place(ornament.source, Vec3(x, wallHeight, y), random));
        }
    }
    return objects;
}

}  // namespace Bake
