/*
 * Collects what one view is to draw: an entry for each submesh, and quads cut into triangles in
 * one shared vertex array. A Begin call opens a group, and the quads added after it go into that
 * group until the next Begin. The entries and groups hold pointers to meshes, materials and
 * overrides, which must therefore outlive their use in the list.
 */
#include "engine/render/draw_list.h"

#include "engine/render/linear_color.h"
#include "engine/render/mesh_renderer.h"

namespace Engine {

void DrawList::AddMesh(const Mesh& mesh, const Material* material, const Mat4& placement, Color tint,
                       const Properties* overrides) {
    const Bounds bounds = mesh.LocalBounds().Transformed(placement);
    if (!view.Sees(bounds)) return;
    for (int submesh = 0; submesh < std::ssize(mesh.Data().submeshes); ++submesh) {
        // The given material comes first, then the mesh's own for this submesh, then the plain
        // one. Without even that, the submesh is left out.
        const Material* used = material;
        if (!used && HasIndex(mesh.DefaultMaterials(), submesh)) used = mesh.DefaultMaterials()[submesh].Get();
        if (!used) used = World::Current().Get<RendererIndex>().PlainMaterial().Get();
        if (used) meshes.push_back({&mesh, submesh, used, overrides, placement, tint, bounds});
    }
}

// Makes no visibility test, unlike AddMesh, so that is up to the caller. The renderer must have a
// mesh, as the pointer is followed unchecked.
void DrawList::AddRenderer(const MeshRenderer& renderer, const Bounds& worldBounds) {
    const Mesh& mesh = *renderer.GetMesh();
    for (int submesh = 0; submesh < std::ssize(mesh.Data().submeshes); ++submesh) {
        const Material* material = renderer.GetMaterial(submesh).Get();
        if (!material || mesh.Data().submeshes[submesh].empty()) continue;
        meshes.push_back({&mesh, submesh, material, &renderer.overrides, renderer.Object().Matrix(), renderer.tint,
                          worldBounds, renderer.receivesShadows, renderer.Together()});
    }
}

void DrawList::BeginQuads(const Material& material, Vec3 center, const Properties* overrides) {
    groups.push_back({&material, overrides, view.Depth(center), false, vertices.size()});
}

void DrawList::BeginFloorQuads(const Material& material, const Properties* overrides) {
    // Floor groups carry the flag and a depth of 0 in place of a measured one.
    groups.push_back({&material, overrides, 0, true, vertices.size()});
}

void DrawList::AddQuad(const std::array<Corner, 4>& corners) {
    // A quad without a group would have no material, so it is dropped.
    if (groups.empty()) return;
    // The cross product of the diagonals is at right angles to the quad and still works if two
    // neighbouring corners coincide. Its length is twice the area, so a unit square gives 2.
    const Vec3 area = cross(corners[2].position - corners[0].position, corners[3].position - corners[1].position);
    // The second vector runs from the viewer to the quad; a positive product means that the normal
    // points away and must be flipped.
    const bool facesAway = dot(area, corners[0].position - view.Position()) > 0;
    // A quad without area has no direction, so it takes kUp and avoids a division by zero.
    const Vec3 normal = Length(area) > 0 ? area / (facesAway ? -Length(area) : Length(area)) : kUp;

    std::array<Vertex, 4> made;
    for (size_t i = 0; i < made.size(); ++i) {
        // A quad of one colour is converted just once.
        const bool repeatsColor = i > 0 && corners[i].color == corners[i - 1].color;
        made[i] = {corners[i].position, normal, corners[i].uv,
                   repeatsColor ? made[i - 1].color : ToLinear(corners[i].color)};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2, so each quad adds six
    // vertices.
    for (const size_t corner : {0, 1, 2, 0, 2, 3}) vertices.push_back(made[corner]);
    // Only the newest group grows, so its vertices lie in one unbroken run: two quads make 12.
    groups.back().vertexCount = vertices.size() - groups.back().firstVertex;
}

// Here right and up are half sides. The corners go round from bottom left by way of top left, as
// the triangles above need them in order.
void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color, UvRect uvs) {
    AddQuad({{{center - right - up, uvs.min, color},
              {center - right + up, {uvs.min.x, uvs.max.y}, color},
              {center + right + up, uvs.max, color},
              {center + right - up, {uvs.max.x, uvs.min.y}, color}}});
}

void DrawList::AddBillboard(Vec3 center, Vec2 size, float degrees, Color color, UvRect uvs) {
    // The roll comes first, then the view's rotation, so the quad lies parallel to the picture and
    // isn't aimed at the viewer's position.
    const Quat facing = view.Rotation() * AngleAxis(degrees, kForward);
    AddQuad(center, facing * kRight * (size.x / 2), facing * kUp * (size.y / 2), color, uvs);
}

}  // namespace Engine
