#include "engine/render/mesh.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/model_source.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

std::shared_ptr<const MeshData> SoundOrEmpty(MeshData data) {
    if (data.IsSound()) return std::make_shared<MeshData>(std::move(data));
    Log::Error("A mesh was left empty: its lists differ in length, or a triangle names no vertex.");
    return std::make_shared<MeshData>();
}

}  // namespace

Mesh::Mesh(MeshData data) : Mesh(SoundOrEmpty(std::move(data))) {}

Mesh::Mesh(std::shared_ptr<const MeshData> shared) : data(std::move(shared)), bounds(data->CalculateBounds()) {}

std::shared_ptr<Mesh> Mesh::Load(std::string_view name) {
    if (name == "Quad") return std::make_shared<Mesh>(MeshData::Quad());
    if (name == "Cube") return std::make_shared<Mesh>(MeshData::Cube());
    const ModelFile::Shape* shape = FindShape(name);
    if (!shape) return nullptr;

    auto mesh = std::make_shared<Mesh>(shape->data);
    for (const std::string& material : shape->materials) {
        if (!mesh->defaultMaterials.emplace_back(Resources().Find<Material>(material))) {
            Log::Error("The mesh \"{}\" names the material \"{}\", which does not exist.", name, material);
        }
    }
    return mesh;
}

void Mesh::SetData(MeshData newData) {
    data = SoundOrEmpty(std::move(newData));
    const Bounds before = std::exchange(bounds, data->CalculateBounds());
    if (before.min != bounds.min || before.max != bounds.max) ++reshapings;
    revision.Advance();
}

}  // namespace Engine
