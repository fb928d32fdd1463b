/*
 * Holds what one object is drawn with and keeps its entry in the `RendererIndex` up to date.
 * Enabling adds the renderer to the index, and a new mesh unsettles its place there, because its
 * bounds may differ. Materials and named values are looked up through a chain of fallbacks each
 * time they are asked for, so a change further down the chain shows at once.
 */
#include "engine/render/mesh_renderer.h"

namespace Engine {

void MeshRenderer::Describe(Description<MeshRenderer>& renderer) {
    renderer.Field("mesh", &MeshRenderer::mesh);
    renderer.Field("material", &MeshRenderer::material);
    renderer.Field("materials", &MeshRenderer::materials);
    renderer.Field("overrides", &MeshRenderer::overrides);
    renderer.Field("tint", &MeshRenderer::tint);
    renderer.Field("castsShadows", &MeshRenderer::castsShadows);
    renderer.Field("receivesShadows", &MeshRenderer::receivesShadows);
}

void MeshRenderer::SetMesh(Asset<Mesh> value) {
    mesh = std::move(value);
    place.Unsettle();
}

const Asset<Material>& MeshRenderer::GetMaterial(size_t submesh) const {
    // An empty entry counts as none, so a gap in the list falls through to the next choice.
    if (submesh < materials.size() && materials[submesh]) return materials[submesh];
    if (material) return material;
    if (mesh && submesh < mesh->DefaultMaterials().size() && mesh->DefaultMaterials()[submesh]) {
        return mesh->DefaultMaterials()[submesh];
    }
    return World::Current().Get<RendererIndex>().PlainMaterial();
}

void MeshRenderer::SetMaterial(Asset<Material> value) {
    material = std::move(value);
    // Entries in the list win over `material`, so they have to go for the new one to show.
    materials.clear();
}

Material& MeshRenderer::OwnMaterial(size_t submesh) {
    if (materials.size() <= submesh) materials.resize(submesh + 1);
    // A count of 1 means that this renderer alone holds the material. An empty entry counts 0 and
    // a shared one 2 or more; both are replaced by a copy of what is drawn now.
    if (materials[submesh].Shared().use_count() != 1) materials[submesh] = Asset<Material>::Make(*GetMaterial(submesh));
    return *materials[submesh];
}

Bounds MeshRenderer::WorldBounds() const {
    return (mesh ? mesh->LocalBounds() : Bounds()).Transformed(Object().Matrix());
}

std::optional<Vec4> MeshRenderer::NamedValue(std::string_view name) const {
    if (const Properties::Entry* own = overrides.Find(name)) return own->numbers;
    if (const Properties::Entry* shared = GetMaterial()->properties.Find(name)) return shared->numbers;
    // Reached only when neither the overrides nor the material set a tint; white leaves colours as
    // they are when multiplied.
    if (name == SurfaceShader::kTint) return kWhite.Channels();
    const auto shader = SurfaceShader::Find(World::Current().Content(), GetMaterial()->shader);
    const SurfaceShader::Property* declared = shader ? shader->FindProperty(name) : nullptr;
    return declared ? std::optional(declared->defaultValue) : std::nullopt;
}

void MeshRenderer::OnEnable() {
    together = Object().GetInParents<DrawnTogether>();
    World::Current().Get<RendererIndex>().Add(*this);
}

}  // namespace Engine

template class Registered<Engine::MeshRenderer>;
