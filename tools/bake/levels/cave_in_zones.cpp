/*
 * Turns rectangles of cells into scene objects, each a scaled zone with a child that sheds sand
 * over the same area. CheckCells runs on each rectangle before its object is added and throws at
 * the first bad one. The objects are numbered from 1 in the order of the list.
 */
#include "bake/levels/cave_in_zones.h"

#include <fmt/format.h>

namespace Bake {
namespace {

/// Grains of sand a second.
constexpr float kSiftPerCell = 0.6f;

void CheckCells(const Value& rectangle, Int2 first, Int2 last, const LevelMap& map) {
    if (glm::clamp(first, Int2(0), last) != first || std::max(last.x, last.y) >= LevelMap::kSide) {
        throw Mistake(rectangle, "A cave-in zone is [west south east north], within the grid.");
    }
    for (const LevelMap::Mark& mark : map.Marks()) {
        const std::string& name = mark.symbol.scene.AsString();
        // Widened by one cell all round: a zone whose west side is 10 also conflicts with a door
        // at x = 9.
        const bool isNear = glm::clamp(mark.cell, first - 1, last + 1) == mark.cell;
        if (isNear && (name == "Elevator" || name.ends_with("Door"))) {
            throw Mistake(rectangle, "A cave-in zone must keep off the elevator and the doors.");
        }
    }
}

Value Numbers(float x, float y, float z) {
    return Value::List({x, y, z});
}

}  // namespace

void AddCaveInZones(Value& scene, const Value& rectangles, const LevelMap& map) {
    int count = 0;
    for (const Value& rectangle : rectangles.Items()) {
        const Vec4 sides = Read<Vec4>(rectangle);
        const Int2 first(sides.x, sides.y);
        const Int2 last(sides.z, sides.w);
        CheckCells(rectangle, first, last, map);
        // Both corners belong to the zone, hence the + 1 in the size: [10 20 13 21] has its middle
        // at (11.5, 20.5) and measures 4 by 2.
        const Vec2 middle = Vec2(first + last) / 2.0f;
        const Vec2 size(last - first + 1);

        Value& zone = scene.Add(fmt::format("/CaveIn {}", ++count), Value::Map());
        zone.Add("base", "CaveInZone");
        zone.Add("position", Numbers(middle.x, 0, middle.y));
        zone.Add("scale", Numbers(size.x, 1, size.y));
        // The grains would be stretched with the zone.
        Value& sift = zone.Add("/Sift", Value::Map());
        // Cancels the zone's scale, so that the box below can be given in cells. A zone of 4 by 2
        // sheds 0.6 * 4 * 2 = 4.8 grains a second.
        sift.Add("scale", Numbers(1 / size.x, 1, 1 / size.y));
        Value& grains = sift.Add("ParticleSystem", Value::Map());
        grains.Add("box", Numbers(size.x, 0, size.y));
        grains.Add("rate", kSiftPerCell * size.x * size.y);
    }
}

}  // namespace Bake
