/*
 * Turns off shadows and removes the collider when its object is created, and does without either
 * component if it is missing.
 */
#include "game/fossils/schematic_door_slab.h"

#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Tarnwick {

void SchematicDoorSlab::OnCreate() {
    if (const auto renderer = Get<MeshRenderer>()) renderer->castsShadows = false;
    if (const auto collider = Get<Collider>()) collider->Remove();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::SchematicDoorSlab>;
