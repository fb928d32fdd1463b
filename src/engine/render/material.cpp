/*
 * Names a material's fields for its description, and reports a shader that can't be found or
 * property names that the shader lacks.
 */
#include "engine/render/material.h"

#include "engine/scene/resources.h"

namespace Engine {

void Material::Describe(Description<Material>& material) {
    material.Field("shader", &Material::shader);
    material.Field("blend", &Material::blend);
    material.Field("twoSided", &Material::twoSided);
    material.Field("drawnOnTop", &Material::drawnOnTop);
    material.Field("order", &Material::order);
    material.Field("properties", &Material::properties);
}

void Material::CheckContent(std::vector<std::string>& faults) const {
    const auto found = SurfaceShader::Find(World::Current().Content(), shader);
    // Without the shader there is nothing to check the property names against, so this fault ends
    // the check.
    if (!found) return faults.push_back(fmt::format("There is no shader '{}'.", shader));
    for (const Properties::Entry& entry : properties.Entries()) {
        // The tint passes even where the shader doesn't list it among its properties.
        if (entry.name != SurfaceShader::kTint && !found->FindProperty(entry.name)) {
            faults.push_back(fmt::format("The shader '{}' has no property '{}'.", shader, entry.name));
        }
    }
}

}  // namespace Engine

template class Registered<Engine::Material>;
