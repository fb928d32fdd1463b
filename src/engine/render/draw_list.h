#pragma once

#include <array>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/view.h"

namespace Engine {

class DrawnTogether;
class MeshRenderer;

/// A part of a texture, by its bottom left and top right corners.
struct UvRect {
    Vec2 min{0, 0};
    Vec2 max{1, 1};
};

/// All that one camera is to draw in this frame. Meshes, materials and overrides must outlast the drawing.
class DrawList {
public:
    struct Corner {
        Vec3 position;
        Vec2 uv;
        Color color;
    };

    struct MeshItem {
        const Mesh* mesh;
        int submesh;
        const Material* material;
        const Properties* overrides;
        Mat4 placement;
        Color tint;
        Bounds bounds;
        bool receivesShadows = true;
        /// Items with the same one may be merged into one mesh; none for those drawn alone.
        const DrawnTogether* together = nullptr;
    };

    struct QuadGroup {
        const Material* material;
        const Properties* overrides;
        float depth;
        bool onFloor;
        size_t firstVertex;
        size_t vertexCount = 0;
    };

    explicit DrawList(const View& view) : view(view) {}

    const View& GetView() const { return view; }

    /// Equal meshes with one material become one draw call. Without a material, the mesh's defaults are used.
    void AddMesh(const Mesh& mesh, const Material* material, const Mat4& placement, Color tint = kWhite,
                 const Properties* overrides = nullptr);
    void AddRenderer(const MeshRenderer& renderer, const Bounds& worldBounds);

    /// The quads that follow are drawn in their order, and take their turn among blended things as if all were at
    /// `center`. A quad is seen from both sides, and its colour's alpha is its opacity.
    void BeginQuads(const Material& material, Vec3 center, const Properties* overrides = nullptr);
    /// The same for marks on the ground: they show only where a solid surface lies close behind them.
    void BeginFloorQuads(const Material& material, const Properties* overrides = nullptr);
    /// The corners go round the quad.
    void AddQuad(const std::array<Corner, 4>& corners);
    /// `right` and `up` reach from the centre to the edges.
    void AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, UvRect uvs = {});
    /// Faces the camera, turned anticlockwise by `degrees`.
    void AddBillboard(Vec3 center, Vec2 size, float degrees, Color color, UvRect uvs = {});

    const std::vector<MeshItem>& Meshes() const { return meshes; }
    const std::vector<QuadGroup>& QuadGroups() const { return groups; }
    /// Three for each triangle.
    const std::vector<Vertex>& QuadVertices() const { return vertices; }

private:
    View view;
    std::vector<MeshItem> meshes;
    std::vector<QuadGroup> groups;
    std::vector<Vertex> vertices;
};

}  // namespace Engine
