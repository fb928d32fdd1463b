#pragma once

#include "game/grid/tile_basic.h"

namespace Tarnwick {

/// A tile made of four quarters, each of which shows an edge, a corner or a fill to suit the neighbours.
///
/// A tile lies on its back: its x is east, its y north and its z down.
class TileDynamic : public TileBasic {
public:
    Ref<MeshRenderer> topLeft, topRight, bottomLeft, bottomRight;
    /// Edges then go by durability: it has one towards a weaker neighbour, and reaches under that of a stronger one.
    bool overlapBigNeighbors = true;
    Ref<SceneObject> groupTL, groupTR, groupBL, groupBR;  ///< Hold the quarters, and are stretched to reach.
    float scaledSize = 1.25f;

    static void Describe(Description<TileDynamic>& self);

    void OnStart() override;
    void SetShadowCast(bool value) override;
    void RefreshEdges() override;
    /// Links the neighbours of every set.
    void GetNeighbors() override;

    bool BiggerTileAt(int diffX, int diffY) const;
    /// Whether it runs on into that neighbour without an edge.
    bool ShouldTileAgainst(Ref<TileBasic> neighbor) const;

protected:
    std::array<Ref<MeshRenderer>, 4> Quarters() const { return {topLeft, topRight, bottomLeft, bottomRight}; }
    virtual void SetEdges();
    void SetCorner(MeshRenderer& corner, Quat newRotation, const std::vector<Asset<Mesh>>& newMesh) const;

    bool bigNeighborLeft = false;
    bool bigNeighborRight = false;
    bool bigNeighborUp = false;
    bool bigNeighborDown = false;

private:
    void ScaleEdges() const;

    int myIndexPreference = 0;  ///< Its variant of each mesh.
};

}  // namespace Tarnwick
