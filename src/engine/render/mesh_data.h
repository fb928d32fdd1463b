#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/maths.h"

namespace Engine {

/// One vertex as the graphics card takes it.
struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec4 color;
};

/// Vertices and triangles. Every list of vertex values but `positions` may be empty.
struct MeshData {
    /// Three vertex indices a triangle, clockwise when seen from the front.
    using Triangles = std::vector<uint32_t>;

    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    /// Linear (see `ToLinear`). The fourth value is how open the vertex is to the light: 1 in the open, 0 in a crack.
    std::vector<Vec4> colors;
    /// Each is drawn with its own material.
    std::vector<Triangles> submeshes;

    /// One unit square, facing -z. Its corners are bottom left, top right, bottom right, top left.
    static MeshData Quad();
    static MeshData Cube();

    /// Adds the other's vertices, transformed, and all of its triangles to one submesh.
    void Append(const MeshData& other, const Mat4& placement, size_t submesh = 0);
    /// Gives each vertex the mean of the normals of its triangles.
    void RecalculateNormals();
    /// Keeps one of each set of vertices that are equal in all their values, for the triangles to share: each vertex
    /// kept is worked out once however many triangles meet at it.
    void ShareEqualVertices();
    Bounds CalculateBounds() const;
    /// Whether every list is as long as it has to be and every index names a vertex.
    bool IsSound() const;
};

/// A vertex value from one of the lists that may be empty.
template <class T>
T ValueOr(const std::vector<T>& values, size_t index, T fallback) {
    return index < values.size() ? values[index] : fallback;
}

}  // namespace Engine
