/*
 * Names a light's fields for its description, so that they can be reached by name, and registers
 * the component.
 */
#include "engine/render/light.h"

namespace Engine {

void Light::Describe(Description<Light>& light) {
    light.Field("type", &Light::type);
    light.Field("color", &Light::color);
    light.Field("intensity", &Light::intensity);
    light.Field("range", &Light::range);
    light.Field("shadowStrength", &Light::shadowStrength);
}

}  // namespace Engine

template class Registered<Engine::Light>;
