/*
 * Builds, joins and tidies meshes whose vertex values lie in parallel lists, where an index picks
 * the same vertex in each list and `positions` sets the count. `Append` is the one way in which
 * meshes are joined: the cube is six quads put through it. `IsSound` is the gate before work that
 * looks vertices up by index: recalculating normals and sharing vertices both stop early on a mesh
 * that fails it.
 */
#include "engine/render/mesh_data.h"

#include <meshoptimizer.h>

namespace Engine {
namespace {

/// Appends one list of vertex values to another. Where only one side has the list, the other gets `missing`.
template <class T>
void AppendValues(std::vector<T>& values, size_t count, const std::vector<T>& more, size_t moreCount, T missing) {
    if (values.empty() && more.empty()) return;
    // Pads the vertices already there before the new ones go in, so that values stay in step with
    // positions. With 4 old vertices without values and 2 new ones with them, the list becomes 4
    // times `missing`, then the 2 values.
    values.resize(count, missing);
    values.insert(values.end(), more.begin(), more.end());
    values.resize(count + moreCount, missing);
}

}  // namespace

MeshData MeshData::Quad() {
    return {.positions = {{-0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}},
            .normals = std::vector<Vec3>(4, -kForward),
            .uvs = {{0, 0}, {1, 1}, {1, 0}, {0, 1}},
            .submeshes = {{0, 1, 2, 1, 0, 3}}};
}

MeshData MeshData::Cube() {
    MeshData cube;
    for (const Vec3& turn : {Vec3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        const Quat rotation = FromEuler(turn);
        // Each face sits half a unit out along its own normal. Rounding removes the small errors
        // of the rotation, so that the centre lies exactly on its axis. Faces share no vertices,
        // which keeps a separate normal for each: 24 vertices in all.
        cube.Append(Quad(), Compose(glm::round(rotation * -kForward) * 0.5f, rotation, Vec3(1)));
    }
    return cube;
}

void MeshData::Append(const MeshData& other, const Mat4& placement, size_t submesh) {
    // Taken before `positions` grows: it is both the old vertex count for the padding and the
    // offset for the new indices.
    const auto first = static_cast<uint32_t>(positions.size());
    const size_t added = other.positions.size();
    AppendValues(normals, first, other.normals, added, kUp);
    AppendValues(uvs, first, other.uvs, added, Vec2(0));
    AppendValues(colors, first, other.colors, added, Vec4(1));
    for (const Vec3& position : other.positions) positions.emplace_back(placement * Vec4(position, 1));

    const Mat3 axes(placement);
    const bool mirrored = glm::determinant(axes) < 0;
    // The cross products give the inverse transpose times the determinant, which keeps normals
    // upright on unevenly scaled surfaces without dividing by a determinant that may be 0. A
    // negative determinant flips the result, hence the negated normal below.
    const Mat3 forNormals(cross(axes[1], axes[2]), cross(axes[2], axes[0]), cross(axes[0], axes[1]));
    for (size_t i = first; i < normals.size(); ++i) {
        normals[i] = Normalized(forNormals * (mirrored ? -normals[i] : normals[i]));
    }

    if (submeshes.size() <= submesh) submeshes.resize(submesh + 1);
    for (const Triangles& triangles : other.submeshes) {
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            // Mirroring turns a triangle inside out, so its last two corners trade places: 0, 1, 2
            // becomes 0, 2, 1.
            for (const size_t corner : {i, mirrored ? i + 2 : i + 1, mirrored ? i + 1 : i + 2}) {
                submeshes[submesh].push_back(first + triangles[corner]);
            }
        }
    }
}

void MeshData::RecalculateNormals() {
    // Cleared before the check, so that an old list of the wrong length can't fail it. An unsound
    // mesh is left without normals.
    normals.clear();
    if (!IsSound()) return;
    normals.resize(positions.size());
    for (const Triangles& triangles : submeshes) {
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vec3 corner = positions[triangles[i]];
            // Left at its full length, twice the triangle's area, so that large triangles weigh
            // more in the sum.
            const Vec3 area = cross(positions[triangles[i + 1]] - corner, positions[triangles[i + 2]] - corner);
            for (size_t j = i; j < i + 3; ++j) normals[triangles[j]] += area;
        }
    }
    // A vertex with no triangle, or only with triangles of no area, has no direction to scale and
    // points up.
    for (Vec3& normal : normals) normal = Length(normal) > 0 ? normal / Length(normal) : kUp;
}

void MeshData::ShareEqualVertices() {
    if (positions.empty() || !IsSound()) return;
    std::vector<meshopt_Stream> streams{{positions.data(), sizeof(Vec3), sizeof(Vec3)}};
    if (!normals.empty()) streams.push_back({normals.data(), sizeof(Vec3), sizeof(Vec3)});
    if (!uvs.empty()) streams.push_back({uvs.data(), sizeof(Vec2), sizeof(Vec2)});
    if (!colors.empty()) streams.push_back({colors.data(), sizeof(Vec4), sizeof(Vec4)});
    std::vector<uint32_t> corners;
    for (const Triangles& triangles : submeshes) corners.insert(corners.end(), triangles.begin(), triangles.end());
    // A vertex that no triangle uses is left out.
    std::vector<unsigned int> remap(positions.size());
    // Vertices are compared byte for byte over all streams. Each gets its new index, or ~0u if no
    // corner names it.
    const size_t kept = meshopt_generateVertexRemapMulti(remap.data(), corners.data(), corners.size(), positions.size(),
                                                         streams.data(), streams.size());
    if (kept == positions.size()) return;
    const auto keep = [&]<class T>(std::vector<T>& values) {
        if (values.empty()) return;
        std::vector<T> left(kept);
        for (size_t i = 0; i < values.size(); ++i) {
            // Equal vertices write the same value to the same place, so their order doesn't
            // matter.
            if (remap[i] != ~0u) left[remap[i]] = values[i];
        }
        values = std::move(left);
    };
    keep(positions);
    keep(normals);
    keep(uvs);
    keep(colors);
    for (Triangles& triangles : submeshes) {
        for (uint32_t& corner : triangles) corner = remap[corner];
    }
}

Bounds MeshData::CalculateBounds() const {
    if (positions.empty()) return {};
    // Starts at a vertex rather than at zero, which would pull the origin into the box.
    Bounds bounds{positions[0], positions[0]};
    for (const Vec3& position : positions) bounds.Include(position);
    return bounds;
}

bool MeshData::IsSound() const {
    const auto fits = [&](const auto& values) { return values.empty() || values.size() == positions.size(); };
    const auto isVertex = [&](uint32_t index) { return index < positions.size(); };
    const auto areTriangles = [&](const Triangles& triangles) {
        return triangles.size() % 3 == 0 && std::ranges::all_of(triangles, isVertex);
    };
    return fits(normals) && fits(uvs) && fits(colors) && std::ranges::all_of(submeshes, areTriangles);
}

}  // namespace Engine
