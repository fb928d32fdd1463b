/*
 * Divides the map into 5 by 5 zones of 10 by 10 cells and sets the state of each by its count of
 * cells that are neither wall nor pit. With 33 such cells a zone starts undiscovered, with 32 it
 * is off limits.
 */
#include "bake/levels/discover_zones.h"

namespace Bake {
namespace {

constexpr int kZonesAcross = 5;
constexpr int kZoneSide = LevelMap::kSide / kZonesAcross;
constexpr int kLeastOpenCells = 33;
constexpr int kUndiscovered = 0;
constexpr int kOffLimits = 2;

int OpenCellsIn(const LevelMap& map, Int2 zone) {
    int open = 0;
    for (int y = 0; y < kZoneSide; ++y) {
        for (int x = 0; x < kZoneSide; ++x) {
            const Tile tile = map.At(zone * kZoneSide + Int2(x, y));
            if (tile != Tile::Wall && tile != Tile::Pit) ++open;
        }
    }
    return open;
}

}  // namespace

Value DiscoverZonesOf(const LevelMap& map) {
    std::vector<Vec3> zones;
    for (int y = 0; y < kZonesAcross; ++y) {
        for (int x = 0; x < kZonesAcross; ++x) {
            // The third component carries the state; the first two are the zone's place, row by
            // row from y = 0.
            zones.emplace_back(x, y, OpenCellsIn(map, {x, y}) >= kLeastOpenCells ? kUndiscovered : kOffLimits);
        }
    }
    Value data = Value::Map();
    data.Add("numberOfZones", ToValue(Vec2(kZonesAcross)));
    data.Add("zones", ToValue(zones));
    data.Add("levelSize", ToValue(Vec2(LevelMap::kSide)));
    data.Add("explored", 0.0f);
    return data;
}

}  // namespace Bake
