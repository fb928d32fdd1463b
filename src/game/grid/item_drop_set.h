#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

struct ItemDropRate {
    TileName tileType = TileName::Soft;
    int dropRate = 0;  ///< A weight against the other items of that kind of tile.

    static void Describe(Description<ItemDropRate>& self);
};

struct ItemDropInfo {
    std::string name;  ///< This and `world` are only labels.
    Ref<SceneObject> itemPrefab;
    World world = World::DigSite;
    std::vector<ItemDropRate> dropRates;

    static void Describe(Description<ItemDropInfo>& self);
};

struct ItemDropLevel {
    std::string levelName;
    std::vector<ItemDropInfo> items;
    float desireDropChance = 70;  ///< Per cent: how often a drop is a piece that a door still needs.

    static void Describe(Description<ItemDropLevel>& self);
};

/// What the tiles of each level can yield.
struct ItemDropSet : Resource {
    std::vector<ItemDropLevel> itemDrops;

    static void Describe(Description<ItemDropSet>& self);

    void ResetItems() { itemDrops.clear(); }
};

}  // namespace Tarnwick
