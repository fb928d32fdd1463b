#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// One row of a designer's table of pieces.
struct ExcelFossil {
    std::string name;
    World world = World::DigSite;
    int type = 0;
    int rarity = 1;
    int baseValue = 10;
    int durability = 1;
    int mass = 150;
    Ref<SceneObject> fossilPrefab;

    static void Describe(Description<ExcelFossil>& self);
};

/// A designer's table of pieces. Play doesn't read it.
class FossilDataSet : public Resource {
public:
    std::vector<ExcelFossil> fossils;

    static void Describe(Description<FossilDataSet>& self);

    void ResetFossils() { fossils.clear(); }
};

}  // namespace Tarnwick
