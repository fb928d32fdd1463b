#include "engine/render/mesh.h"

#include <algorithm>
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

/// A submesh is thinned to about this share of its triangles, unless that strays further than this share of its size;
/// for the lightest stand-in, both go further.
struct Thinning {
    float share;
    float largestError;
};
constexpr Thinning kLighter{0.25f, 0.05f};
constexpr Thinning kLightest{0.1f, 0.1f};
/// Thinning what has fewer triangles, or saves less, is not worth a second list of them.
constexpr size_t kLeastCoarseTriangles = 32;
constexpr float kLeastCoarseSaving = 0.25f;

/// The open edges stay as they are, so that a stand-in still meets its neighbours in a grid, or in a merged mesh,
/// without gaps.
MeshData::Triangles Thinned(const MeshData::Triangles& triangles, const std::vector<Vec3>& positions, Thinning thinning,
                            float& relative) {
    MeshData::Triangles thinned(triangles.size());
    const size_t target = static_cast<size_t>(static_cast<float>(triangles.size() / 3) * thinning.share) * 3;
    thinned.resize(meshopt_simplify(thinned.data(), triangles.data(), triangles.size(), &positions[0].x,
                                    positions.size(), sizeof(Vec3), target, thinning.largestError,
                                    meshopt_SimplifyLockBorder, &relative));
    return thinned;
}

bool SavesEnough(const MeshData::Triangles& thinned, const MeshData::Triangles& triangles) {
    return !thinned.empty() && thinned.size() <= triangles.size() * (1 - kLeastCoarseSaving);
}

/// A crisp shape's faces each have corners of their own, so its surface is all edges and nothing can be taken away.
/// Thinned with the corners that share a place as one, each corner of the lighter triangles is then the one of that
/// place whose normal is nearest the triangle's own, so that it keeps its colour and is lit much as its face was.
MeshData::Triangles ThinnedAsOne(const MeshData& data, const MeshData::Triangles& triangles, Thinning thinning,
                                 float& relative) {
    const std::vector<Vec3>& positions = data.positions;
    std::vector<uint32_t> place(positions.size());
    const size_t places = meshopt_generateVertexRemap(place.data(), nullptr, positions.size(), &positions[0].x,
                                                      positions.size(), sizeof(Vec3));
    std::vector<Vec3> placed(places);
    meshopt_remapVertexBuffer(placed.data(), positions.data(), positions.size(), sizeof(Vec3), place.data());
    // Only the corners of this submesh, which carry its own values.
    std::vector<std::vector<uint32_t>> cornersAt(places);
    MeshData::Triangles joined(triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        const uint32_t corner = triangles[i];
        joined[i] = place[corner];
        std::vector<uint32_t>& here = cornersAt[place[corner]];
        if (std::ranges::find(here, corner) == here.end()) here.push_back(corner);
    }
    MeshData::Triangles thinned = Thinned(joined, placed, thinning, relative);
    for (size_t i = 0; i + 2 < thinned.size(); i += 3) {
        const Vec3 face =
            cross(placed[thinned[i + 1]] - placed[thinned[i]], placed[thinned[i + 2]] - placed[thinned[i]]);
        for (size_t k = i; k < i + 3; ++k) {
            const std::vector<uint32_t>& here = cornersAt[thinned[k]];
            thinned[k] = *std::ranges::max_element(here, {}, [&](uint32_t corner) {
                return data.normals.empty() ? 0.0f : dot(data.normals[corner], face);
            });
        }
    }
    return thinned;
}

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

const Mesh::Coarse& Mesh::CoarseShape(Detail detail) const {
    const bool lightest = detail == Detail::Lightest;
    std::shared_ptr<const Coarse>& shape = coarse[lightest];
    if (shape) return *shape;
    // The lightest begins from the lighter, and keeps each submesh that it can't make lighter still.
    auto made = std::make_shared<Coarse>(lightest ? CoarseShape() : Coarse());
    const Thinning thinning = lightest ? kLightest : kLighter;
    const std::vector<Vec3>& positions = data->positions;
    const float scale = positions.empty() ? 0 : meshopt_simplifyScale(&positions[0].x, positions.size(), sizeof(Vec3));
    for (size_t submesh = 0; submesh < data->submeshes.size(); ++submesh) {
        const MeshData::Triangles& triangles = data->submeshes[submesh];
        if (!lightest) {
            made->submeshes.push_back(triangles);
            made->errors.push_back(0);
        }
        MeshData::Triangles& thinned = made->submeshes[submesh];
        if (triangles.size() < 3 * kLeastCoarseTriangles) continue;
        float relative = 0;
        MeshData::Triangles lighter = Thinned(triangles, positions, thinning, relative);
        if (!SavesEnough(lighter, thinned)) lighter = ThinnedAsOne(*data, triangles, thinning, relative);
        if (SavesEnough(lighter, thinned)) {
            thinned = std::move(lighter);
            made->errors[submesh] = relative * scale;
        }
    }
    shape = std::move(made);
    return *shape;
}

void Mesh::SetData(MeshData newData) {
    data = SoundOrEmpty(std::move(newData));
    coarse = {};
    const Bounds before = std::exchange(bounds, data->CalculateBounds());
    if (before.min != bounds.min || before.max != bounds.max) ++reshapings;
    revision.Advance();
}

void Mesh::DropData() {
    // Each its own, so that no two meshes look alike by their data's address.
    data = std::make_shared<MeshData>();
}

}  // namespace Engine
