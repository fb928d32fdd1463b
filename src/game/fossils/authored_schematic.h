#pragma once

#include "game/fossils/skeleton_data.h"

namespace Tarnwick {

/// What a schematic door asks for. Play goes by its name alone, which the global save keeps once the door has opened.
class AuthoredSchematic : public Resource {
public:
    SkeletonData skeletonData;

    static void Describe(Description<AuthoredSchematic>& self);
};

}  // namespace Tarnwick
