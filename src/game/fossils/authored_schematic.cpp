/*
 * Exposes the schematic's skeleton data as a described field and registers the resource type.
 */
#include "game/fossils/authored_schematic.h"

namespace Tarnwick {

void AuthoredSchematic::Describe(Description<AuthoredSchematic>& self) {
    self.Field("skeletonData", &AuthoredSchematic::skeletonData);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::AuthoredSchematic>;
