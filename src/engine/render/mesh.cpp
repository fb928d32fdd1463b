#include "engine/render/mesh.h"

#include <bit>
#include <map>
#include <tuple>
#include <utility>

#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/render/model_source.h"
#include "engine/scene/resources.h"

namespace Engine {
namespace {

/// Models often repeat a shape node for node: a block round every bone, the same hand on every character. Meshes with
/// equal data share one copy of it, so that their renderers can share a draw call.
class SharedShapes : public Service {
public:
    std::shared_ptr<const MeshData> Share(std::shared_ptr<const MeshData> shape) {
        const MeshData& data = *shape;
        std::vector<std::weak_ptr<const MeshData>>& alike = byKey[Key(data)];
        std::erase_if(alike, [](const auto& each) { return each.expired(); });
        for (const std::weak_ptr<const MeshData>& each : alike) {
            std::shared_ptr<const MeshData> known = each.lock();
            if (IsEqual(*known, data)) return known;
        }
        alike.push_back(shape);
        return shape;
    }

private:
    using ShapeKey = std::tuple<size_t, size_t, size_t, uint32_t, uint32_t, uint32_t>;

    /// Cheap to take, and differs for nearly all shapes that differ.
    static ShapeKey Key(const MeshData& data) {
        size_t corners = 0;
        for (const MeshData::Triangles& triangles : data.submeshes) corners += triangles.size();
        const Vec3 first = data.positions.empty() ? Vec3(0) : data.positions.front();
        return {data.positions.size(),
                data.submeshes.size(),
                corners,
                std::bit_cast<uint32_t>(first.x),
                std::bit_cast<uint32_t>(first.y),
                std::bit_cast<uint32_t>(first.z)};
    }

    static bool IsEqual(const MeshData& one, const MeshData& other) {
        return one.positions == other.positions && one.normals == other.normals && one.uvs == other.uvs &&
               one.colors == other.colors && one.submeshes == other.submeshes;
    }

    // Only looked into, never walked.
    std::map<ShapeKey, std::vector<std::weak_ptr<const MeshData>>> byKey;
};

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

    auto mesh = std::make_shared<Mesh>(World::Current().Get<SharedShapes>().Share(shape->data));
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

void Mesh::DropData() {
    // Each its own, so that no two meshes look alike by their data's address.
    data = std::make_shared<MeshData>();
}

}  // namespace Engine
