/*
 * Names the fields of the drop table's nested structs for their descriptions and registers the
 * table as a type. The nesting runs from the set to a level's row, to the row's items, to a weight
 * for each kind of tile that can yield an item.
 */
#include "game/grid/item_drop_set.h"

namespace Tarnwick {

void ItemDropRate::Describe(Description<ItemDropRate>& self) {
    self.Field("tileType", &ItemDropRate::tileType);
    self.Field("dropRate", &ItemDropRate::dropRate);
}

void ItemDropInfo::Describe(Description<ItemDropInfo>& self) {
    self.Field("name", &ItemDropInfo::name);
    self.Field("itemPrefab", &ItemDropInfo::itemPrefab);
    self.Field("world", &ItemDropInfo::world);
    self.Field("dropRates", &ItemDropInfo::dropRates);
}

void ItemDropLevel::Describe(Description<ItemDropLevel>& self) {
    self.Field("levelName", &ItemDropLevel::levelName);
    self.Field("items", &ItemDropLevel::items);
    self.Field("desireDropChance", &ItemDropLevel::desireDropChance);
}

void ItemDropSet::Describe(Description<ItemDropSet>& self) {
    self.Field("itemDrops", &ItemDropSet::itemDrops);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::ItemDropSet>;
