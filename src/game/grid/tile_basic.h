#pragma once

#include "game/core/interactions.h"
#include "game/grid/tile_set.h"

namespace Engine {
class MeshRenderer;
}

namespace Tarnwick {

/// What fills one cell of the grid. Digging wears it down until the grid replaces it by floor.
class TileBasic : public Component, public ICanDig {
public:
    Asset<TileSet> myTileSet;  ///< None once the tile has been removed.
    Ref<MeshRenderer> floorMesh;
    std::vector<Ref<MeshRenderer>> myTileMeshes;
    int x = 0;
    int y = 0;
    int z = 0;  ///< Its height above the grid.
    float durability = 1;

    static void Describe(Description<TileBasic>& self);

    float GetDurability() const override { return durability; }
    float GetVibration() const override { return 0; }
    DigResult OnDig(float digPower) override;

    virtual void SetShadowCast(bool /*value*/) {}
    virtual void SetDirection(Direction /*direction*/) {}
    virtual void SetTileDestroyed() {}
    virtual void RefreshMaterial() {}
    virtual void RefreshEdges();
    void RefreshNeighbors();
    /// Of the eight cells around it, whatever their set.
    std::vector<Ref<TileBasic>> GetAllNeighbors() const;

    void OnStart() override;
};

}  // namespace Tarnwick
