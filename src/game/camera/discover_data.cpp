/*
 * Reads a level's exploration record from text, rejects one whose sizes are out of range, and
 * works out how much of it has been seen.
 */
#include "game/camera/discover_data.h"

#include "engine/base/record.h"

namespace Tarnwick {
namespace {

constexpr float kMostZonesASide = 50;
constexpr float kLargestLevel = 1000;

bool IsWithin(Vec2 value, float least, float most) {
    return glm::clamp(value, least, most) == value;
}

}  // namespace

void DiscoverData::Describe(Description<DiscoverData>& self) {
    self.Field("numberOfZones", &DiscoverData::numberOfZones);
    self.Field("zones", &DiscoverData::zones);
    self.Field("levelSize", &DiscoverData::levelSize);
    self.Field("explored", &DiscoverData::explored);
}

std::optional<DiscoverData> DiscoverData::Parse(std::string_view text) {
    std::optional<DiscoverData> data = FromJson<DiscoverData>(text);
    // At least one zone a side keeps ZoneSize from dividing by zero. A NaN is rejected too, since
    // it equals nothing.
    if (!data || !IsWithin(data->numberOfZones, 1, kMostZonesASide) || !IsWithin(data->levelSize, 1, kLargestLevel))
        return std::nullopt;
    // Strays are dropped before the count below, so they can't make it fail.
    std::erase_if(data->zones, [](Vec3 zone) { return !IsWithin(Vec2(zone), 0, kMostZonesASide); });
    if (data->zones.size() > kMostZonesASide * kMostZonesASide) return std::nullopt;
    return data;
}

float DiscoverData::Progress() const {
    const float discovered = std::ranges::count(zones, ZoneStatus::Discovered, StatusOf);
    const float undiscovered = std::ranges::count(zones, ZoneStatus::Undiscovered, StatusOf);
    // Off-limits zones count on neither side: 3 discovered, 9 undiscovered and 13 off limits give
    // 3 / 12 = 0.25.
    return discovered == 0 ? 0 : discovered / (discovered + undiscovered);
}

}  // namespace Tarnwick
