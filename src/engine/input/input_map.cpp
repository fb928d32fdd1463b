/*
 * Ties the field names of the input map and its action bindings to the members that hold them. The
 * names are separate strings, so renaming a member leaves the described name as it was.
 */
#include "engine/input/input_map.h"

#include "engine/scene/class_registry.h"

namespace Engine {

void ActionBinding::Describe(Description<ActionBinding>& binding) {
    binding.Field("name", &ActionBinding::name);
    binding.Field("keys", &ActionBinding::keys);
    binding.Field("negativeKeys", &ActionBinding::negativeKeys);
    binding.Field("pad", &ActionBinding::pad);
    binding.Field("negativePad", &ActionBinding::negativePad);
}

void InputMap::Describe(Description<InputMap>& map) {
    map.Field("deadZone", &InputMap::deadZone);
    map.Field("actions", &InputMap::actions);
}

}  // namespace Engine

template class Registered<Engine::InputMap>;
