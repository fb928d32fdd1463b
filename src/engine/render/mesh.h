#pragma once

#include <array>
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

    /// How much of a mesh's detail is drawn: all of it, a lighter stand-in for where its detail is too small to see,
    /// or a lighter one still for shadows, whose blur hides more.
    enum class Detail { Whole, Lighter, Lightest };
    /// The `Lighter` or the `Lightest` stand-in for each submesh: the same vertices with fewer triangles. Worked out
    /// when first asked for. Where the lightest can't save more, it is the lighter.
    struct Coarse {
        std::vector<MeshData::Triangles> submeshes;
        /// How far the stand-in strays from the surface at most, in the mesh's own units, by submesh.
        std::vector<float> errors;
    };
    const Coarse& CoarseShape(Detail detail = Detail::Lighter) const;

    const Revision& GetRevision() const { return revision; }
    /// Rises whenever the bounds of any mesh change.
    static uint32_t Reshapings() { return reshapings; }

private:
    static inline uint32_t reshapings = 0;

    std::shared_ptr<const MeshData> data;
    Bounds bounds;
    std::vector<Asset<Material>> defaultMaterials;
    Revision revision;
    /// The lighter and the lightest.
    mutable std::array<std::shared_ptr<const Coarse>, 2> coarse;
};

}  // namespace Engine
