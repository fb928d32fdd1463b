#pragma once

#include "game/core/prelude.h"
#include "game/fossils/fossil_tag.h"

namespace Tarnwick {

/// One piece in the record of a skeleton.
struct FossilData {
    std::string assetName;
    std::string transformData;
    std::vector<std::string> connectionNames;
    std::vector<FossilTag> fossilTags;
    bool symmetrical = false;

    static void Describe(Description<FossilData>& self);
};

}  // namespace Tarnwick
