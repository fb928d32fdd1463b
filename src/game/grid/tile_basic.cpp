/*
 * Keeps a tile's links to the eight cells around it and wears the tile down as it is dug. One
 * table pairs each link with its cell offset, and linking, refreshing and collecting all walk it.
 * Digging lowers a durability copied from the tile set at the start, and a worn-out tile is handed
 * to the grid to destroy.
 */
#include "game/grid/tile_basic.h"

#include "engine/render/mesh_renderer.h"
#include "game/grid/level_grid.h"

namespace Tarnwick {
namespace {

struct Link {
    Ref<TileBasic> TileBasic::*neighbor;
    int dx;
    int dy;
};

constexpr Link kLinks[] = {
    {&TileBasic::neighborLeft, -1, 0},      {&TileBasic::neighborRight, 1, 0},      {&TileBasic::neighborUp, 0, 1},
    {&TileBasic::neighborDown, 0, -1},      {&TileBasic::neighborUpLeft, -1, 1},    {&TileBasic::neighborUpRight, 1, 1},
    {&TileBasic::neighborDownLeft, -1, -1}, {&TileBasic::neighborDownRight, 1, -1},
};

}  // namespace

void TileBasic::Describe(Description<TileBasic>& self) {
    self.Field("myTileSet", &TileBasic::myTileSet);
    self.Field("floorMesh", &TileBasic::floorMesh);
    self.Field("myTileMeshes", &TileBasic::myTileMeshes);
    self.Field("z", &TileBasic::z);
    self.Field("durability", &TileBasic::durability);
}

void TileBasic::OnStart() {
    // This sets the links that `RefreshNeighbors` then walks, so it has to come first.
    RefreshEdges();
    RefreshNeighbors();
    if (myTileSet) durability = myTileSet->durability;
    Object().SetLayer("Tile");
    if (floorMesh) floorMesh->Object().SetLayer(Layer());
}

void TileBasic::WearPitLook() const {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    if (!grid) return;
    for (const Ref<MeshRenderer>& renderer : myTileMeshes) renderer->SetMaterial(grid->GetPitMaterial());
}

DigResult TileBasic::OnDig(float digPower) {
    if (!myTileSet) return DigResult::CannotDig;
    if (myTileSet->id == TileName::Wall) return DigResult::Bounce;
    if (!myTileSet->breakable) return DigResult::CannotDig;
    // Zero power tells whether the tile could be dug without wearing it, and is answered before
    // the durability is looked at.
    if (digPower == 0) return DigResult::DigSuccess;
    if (durability <= 0) return DigResult::CannotDig;

    durability -= digPower;
    // With a durability of 1, a stroke of 0.4 leaves 0.6 and refreshes the look; two more bring it
    // below zero and destroy the tile.
    if (durability <= 0) {
        LevelGrid::Instance()->DestroyTile(this);
    } else {
        LevelGrid::Instance()->TileDamagedAt(x, y, myTileSet->id);
        RefreshMaterial();
    }
    return DigResult::DigSuccess;
}

void TileBasic::GetNeighbors() {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    if (grid) LinkNeighbors([&](int column, int row) { return grid->GetTileAt(myTileSet, column, row, z); });
}

void TileBasic::LinkNeighbors(const std::function<Ref<TileBasic>(int, int)>& find) {
    for (const Link& link : kLinks) this->*link.neighbor = find(x + link.dx, y + link.dy);
}

void TileBasic::RefreshNeighbors() {
    for (const Link& link : kLinks) {
        if (const Ref<TileBasic> neighbor = this->*link.neighbor) neighbor->RefreshEdges();
    }
}

// Asks the grid afresh instead of using the links, which may be limited to one set or out of date.
std::vector<Ref<TileBasic>> TileBasic::GetAllNeighbors() const {
    std::vector<Ref<TileBasic>> found;
    for (const Link& link : kLinks) found.push_back(LevelGrid::Instance()->GetTileAt(x + link.dx, y + link.dy));
    EraseDead(found);
    return found;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TileBasic>;
