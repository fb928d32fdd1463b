#pragma once

#include <memory>
#include <string_view>

#include "engine/render/mesh_data.h"
#include "engine/render/revision.h"
#include "engine/scene/asset.h"

namespace Engine {

class Material;

/// A shape to draw. Content names one as "Model" (the model's first), "Model/Node", "Quad" or "Cube".
class Mesh : public Resource {
public:
    static constexpr std::string_view kFolder = "models";

    Mesh() : Mesh(MeshData()) {}
    explicit Mesh(MeshData data);
    explicit Mesh(std::shared_ptr<const MeshData> shared);
    static std::shared_ptr<Mesh> Load(std::string_view name);

    const MeshData& Data() const { return *data; }
    /// Changes the shape for all who share this mesh. Data that is not sound is refused with an error line.
    void SetData(MeshData newData);
    /// Lets go of the vertices and triangles but keeps the bounds and the revision, for a mesh that only a graphics
    /// card's copy of it, already made, still draws. `Data()` is then empty, and so is a `CoarseShape()` asked for
    /// later.
    void DropData();
    const Bounds& LocalBounds() const { return bounds; }
    /// What a model's author chose for each submesh.
    const std::vector<Asset<Material>>& DefaultMaterials() const { return defaultMaterials; }

    /// A lighter stand-in for each submesh, for where its detail is too small to see: the same vertices with fewer
    /// triangles. Worked out when first asked for.
    struct Coarse {
        std::vector<MeshData::Triangles> submeshes;
        /// How far the stand-in strays from the surface at most, in the mesh's own units, by submesh.
        std::vector<float> errors;
    };
    const Coarse& CoarseShape() const;

    const Revision& GetRevision() const { return revision; }
    /// Rises whenever the bounds of any mesh change.
    static uint32_t Reshapings() { return reshapings; }

private:
    static inline uint32_t reshapings = 0;

    std::shared_ptr<const MeshData> data;
    Bounds bounds;
    std::vector<Asset<Material>> defaultMaterials;
    Revision revision;
    mutable std::shared_ptr<const Coarse> coarse;
};

}  // namespace Engine
