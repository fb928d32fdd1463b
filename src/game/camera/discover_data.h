#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

enum class ZoneStatus { Undiscovered, Discovered, OffLimits };

/// Which parts of a level the players have seen.
struct DiscoverData {
    /// The name under which a level's record holds it.
    static constexpr std::string_view kAssetName = "Discover Zones";

    Vec2 numberOfZones{5, 5};
    std::vector<Vec3> zones;  ///< Column, row and status.
    Vec2 levelSize{50, 50};
    float explored = 0;

    static void Describe(Description<DiscoverData>& self);
    /// None if the text is unreadable or divides no level.
    static std::optional<DiscoverData> Parse(std::string_view text);
    static ZoneStatus StatusOf(Vec3 zone) { return static_cast<ZoneStatus>(TruncateToInt(zone.z)); }

    Vec2 ZoneSize() const { return levelSize / numberOfZones; }
    /// The discovered share of the zones that count; 0 if none do.
    float Progress() const;
};

}  // namespace Tarnwick
