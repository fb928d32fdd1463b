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

    // Up is north. They are as of the last `GetNeighbors`.
    Ref<TileBasic> neighborLeft;
    Ref<TileBasic> neighborRight;
    Ref<TileBasic> neighborUp;
    Ref<TileBasic> neighborDown;
    Ref<TileBasic> neighborUpLeft;
    Ref<TileBasic> neighborUpRight;
    Ref<TileBasic> neighborDownLeft;
    Ref<TileBasic> neighborDownRight;

    static void Describe(Description<TileBasic>& self);

    TileName Kind() const { return myTileSet ? myTileSet->id : TileName::Null; }

    float GetDurability() const override { return durability; }
    float GetVibration() const override { return 0; }
    DigResult OnDig(float digPower) override;

    virtual void SetShadowCast(bool /*value*/) {}
    virtual void SetDirection(Direction /*direction*/) {}
    virtual void SetTileDestroyed() {}
    virtual void RefreshMaterial() {}
    virtual void RefreshEdges() { GetNeighbors(); }
    /// Links the neighbours of its own set and height.
    virtual void GetNeighbors();
    void RefreshNeighbors();
    /// Of the eight cells around it, whatever their set.
    std::vector<Ref<TileBasic>> GetAllNeighbors() const;
    /// Gives its meshes the level's look of pits, as a pit and what lies over one have.
    void WearPitLook() const;

    void OnStart() override;

protected:
    /// Sets each link to what `find` gives for that neighbour's cell.
    void LinkNeighbors(const std::function<Ref<TileBasic>(int, int)>& find);
};

}  // namespace Tarnwick
