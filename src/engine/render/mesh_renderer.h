#pragma once

#include "engine/render/drawn_together.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer_index.h"
#include "engine/scene/component.h"
#include "engine/scene/named_values.h"

namespace Engine {

/// Draws a mesh where its object is. Renderers that share mesh and material share a draw call.
class MeshRenderer : public Component, public NamedValues {
public:
    /// One for each submesh. Where there is none: the field `material`, else the mesh's default, else "Plain".
    std::vector<Asset<Material>> materials;
    /// Laid over the properties of all its materials. Far cheaper than a material of its own.
    Properties overrides;
    /// Multiplies "_Color"; a field, so that clips can drive it.
    Color tint;
    bool castsShadows = true;
    bool receivesShadows = true;

    static void Describe(Description<MeshRenderer>& renderer);

    const Asset<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> value);

    /// The material that the submesh is drawn with. Others may share it.
    const Asset<Material>& GetMaterial(size_t submesh = 0) const;
    /// Draws every submesh with this one, whatever mesh it has or gets. None goes back to the mesh's defaults.
    void SetMaterial(Asset<Material> material);
    /// The same material, copied on first use so that changing it changes this renderer alone.
    Material& OwnMaterial(size_t submesh = 0);

    Bounds WorldBounds() const;
    /// What it is drawn together with, found when it is enabled; none if it is drawn alone.
    const DrawnTogether* Together() const { return together.Get(); }

    /// The properties of its first material; setting one overrides it.
    std::optional<Vec4> NamedValue(std::string_view name) const override;
    void SetNamedValue(std::string_view name, Vec4 value) override { overrides.SetVector(name, value); }

    void OnEnable() override;
    void OnDisable() override { place.Leave(); }
    void OnMoved() override { place.Unsettle(); }
    void OnFieldsChanged() override { place.Unsettle(); }
    void OnLayerChanged() override { place.Unsettle(); }

private:
    friend class RendererIndex;

    Asset<Mesh> mesh;
    Asset<Material> material;  ///< For every submesh that has no entry in `materials`.
    Ref<DrawnTogether> together;
    RendererIndex::Place place;
};

}  // namespace Engine
