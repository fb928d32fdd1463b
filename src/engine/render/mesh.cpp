#include "engine/render/mesh.h"

#include <bit>
#include <map>
#include <tuple>
#include <utility>

#include <meshoptimizer.h>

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

/// A submesh is thinned to about this share of its triangles, unless that strays further than this share of its size.
constexpr float kCoarseShare = 0.25f;
constexpr float kCoarseLargestError = 0.05f;
/// Thinning what has fewer triangles, or saves less, is not worth a second list of them.
constexpr size_t kLeastCoarseTriangles = 48;
constexpr float kLeastCoarseSaving = 0.25f;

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

const Mesh::Coarse& Mesh::CoarseShape() const {
    if (coarse) return *coarse;
    auto made = std::make_shared<Coarse>();
    const std::vector<Vec3>& positions = data->positions;
    const float scale = positions.empty() ? 0 : meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
    for (const MeshData::Triangles& triangles : data->submeshes) {
        MeshData::Triangles& thinned = made->submeshes.emplace_back(triangles);
        float& error = made->errors.emplace_back(0);
        if (triangles.size() < 3 * kLeastCoarseTriangles) continue;
        const size_t target = static_cast<size_t>(static_cast<float>(triangles.size() / 3) * kCoarseShare) * 3;
        float relative = 0;
        thinned.resize(meshopt_simplify(thinned.data(), triangles.data(), triangles.size(), &positions[0].x,
                                        positions.size(), sizeof(Vec3), target, kCoarseLargestError, 0, &relative));
        if (thinned.size() > triangles.size() * (1 - kLeastCoarseSaving) || thinned.empty()) {
            thinned = triangles;
        } else {
            error = relative * scale;
        }
    }
    coarse = std::move(made);
    return *coarse;
}

void Mesh::SetData(MeshData newData) {
    data = SoundOrEmpty(std::move(newData));
    coarse.reset();
    const Bounds before = std::exchange(bounds, data->CalculateBounds());
    if (before.min != bounds.min || before.max != bounds.max) ++reshapings;
    revision.Advance();
}

void Mesh::DropData() {
    // Each its own, so that no two meshes look alike by their data's address.
    data = std::make_shared<MeshData>();
}

}  // namespace Engine
