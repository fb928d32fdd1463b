/*
 * Gives the engine named access to the piece table and its rows. The table is registered as a
 * resource, while a row is plain data that is described only as an element of the table's list.
 */
#include "game/fossils/fossil_data_set.h"

namespace Tarnwick {

void ExcelFossil::Describe(Description<ExcelFossil>& self) {
    self.Field("name", &ExcelFossil::name);
    self.Field("world", &ExcelFossil::world);
    self.Field("type", &ExcelFossil::type);
    self.Field("rarity", &ExcelFossil::rarity);
    self.Field("baseValue", &ExcelFossil::baseValue);
    self.Field("durability", &ExcelFossil::durability);
    self.Field("mass", &ExcelFossil::mass);
    self.Field("fossilPrefab", &ExcelFossil::fossilPrefab);
}

void FossilDataSet::Describe(Description<FossilDataSet>& self) {
    self.Field("fossils", &FossilDataSet::fossils);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilDataSet>;
