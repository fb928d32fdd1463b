/*
 * Picks a mesh and a rotation for each of a tile's four quarters by whether the tile runs on into
 * the neighbours next to that quarter. `RefreshEdges` first links the neighbours and notes which
 * sides have a more durable one; `SetEdges` then judges those links with `ShouldTileAgainst` and,
 * if overlap is on, stretches the groups. That order matters, since `SetEdges` looks up no
 * neighbours itself.
 */
#include "game/grid/tile_dynamic.h"

#include "engine/render/mesh_renderer.h"
#include "game/grid/level_grid.h"

namespace Tarnwick {
namespace {

constexpr int kLastVariant = 6;

// The meshes are made as the south-west quarter, a straight edge facing west. These turn them to face elsewhere.
const Quat kSouthWest = FromEuler(270, 0, 0);
const Quat kNorthWest = FromEuler(0, 90, 270);
const Quat kNorthEast = FromEuler(90, 180, 0);
const Quat kSouthEast = FromEuler(0, 270, 90);
const Quat kWest = kSouthWest;
const Quat kNorth = kNorthWest;
const Quat kEast = kNorthEast;
const Quat kSouth = kSouthEast;

// Ties a quarter to the three neighbours that touch it: the one above or below, the one beside,
// and the one between those two. The rotations suit a corner or a straight edge in that quarter.
struct Quarter {
    Ref<MeshRenderer> TileDynamic::*renderer;
    Ref<TileBasic> TileBasic::*vertical;
    Ref<TileBasic> TileBasic::*horizontal;
    Ref<TileBasic> TileBasic::*diagonal;
    Quat corner;
    Quat verticalEdge;  ///< Towards the vertical neighbour.
    Quat horizontalEdge;
};

const Quarter kQuarters[] = {
    {&TileDynamic::topLeft, &TileBasic::neighborUp, &TileBasic::neighborLeft, &TileBasic::neighborUpLeft, kNorthWest,
     kNorth, kWest},
    {&TileDynamic::topRight, &TileBasic::neighborUp, &TileBasic::neighborRight, &TileBasic::neighborUpRight, kNorthEast,
     kNorth, kEast},
    {&TileDynamic::bottomLeft, &TileBasic::neighborDown, &TileBasic::neighborLeft, &TileBasic::neighborDownLeft,
     kSouthWest, kSouth, kWest},
    {&TileDynamic::bottomRight, &TileBasic::neighborDown, &TileBasic::neighborRight, &TileBasic::neighborDownRight,
     kSouthEast, kSouth, kEast},
};

}  // namespace

void TileDynamic::Describe(Description<TileDynamic>& self) {
    self.Base<TileBasic>();
    self.Field("topLeft", &TileDynamic::topLeft);
    self.Field("topRight", &TileDynamic::topRight);
    self.Field("bottomLeft", &TileDynamic::bottomLeft);
    self.Field("bottomRight", &TileDynamic::bottomRight);
    self.Field("overlapBigNeighbors", &TileDynamic::overlapBigNeighbors);
    self.Field("groupTL", &TileDynamic::groupTL);
    self.Field("groupTR", &TileDynamic::groupTR);
    self.Field("groupBL", &TileDynamic::groupBL);
    self.Field("groupBR", &TileDynamic::groupBR);
    self.Field("scaledSize", &TileDynamic::scaledSize);
}

void TileDynamic::OnStart() {
    // Drawn before the base start, which calls `RefreshEdges` and so already picks meshes by it.
    myIndexPreference = Random().Between(0, kLastVariant);
    TileBasic::OnStart();
    if (myTileMeshes.empty()) myTileMeshes = {topLeft, topRight, bottomLeft, bottomRight};
}

void TileDynamic::SetShadowCast(bool value) {
    for (const Ref<MeshRenderer>& quarter : Quarters()) quarter->castsShadows = value;
}

void TileDynamic::RefreshEdges() {
    GetNeighbors();
    SetEdges();
}

void TileDynamic::GetNeighbors() {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    if (!grid) return;
    LinkNeighbors([&](int column, int row) { return grid->GetTileAt(column, row); });
    if (!overlapBigNeighbors || !myTileSet) return;
    if (neighborLeft) bigNeighborLeft = BiggerTileAt(-1, 0);
    if (neighborRight) bigNeighborRight = BiggerTileAt(1, 0);
    if (neighborUp) bigNeighborUp = BiggerTileAt(0, 1);
    if (neighborDown) bigNeighborDown = BiggerTileAt(0, -1);
}

// Only a strictly greater durability counts, so tiles of equal strength don't stretch towards each
// other.
bool TileDynamic::BiggerTileAt(int diffX, int diffY) const {
    const Ref<TileBasic> other = LevelGrid::Instance()->GetTileAt(x + diffX, y + diffY);
    return other && other->myTileSet && myTileSet && other->myTileSet->durability > myTileSet->durability;
}

// An empty cell counts as joined, so no edge faces it, while a missing tile set on either side
// gives an edge. With overlap on, a tile of durability 3 runs on into one of 5, but the one of 5
// has an edge towards the 3. With it off, the `neighborID`s must match, or the neighbour's must be
// -1.
bool TileDynamic::ShouldTileAgainst(Ref<TileBasic> neighbor) const {
    if (!neighbor) return true;
    if (!neighbor->myTileSet || !myTileSet) return false;
    const TileSet& other = *neighbor->myTileSet;
    if (overlapBigNeighbors) return other.durability >= myTileSet->durability;
    return other.neighborID == myTileSet->neighborID || other.neighborID == -1;
}

void TileDynamic::SetEdges() {
    if (!myTileSet) return;
    for (const Quarter& quarter : kQuarters) {
        MeshRenderer& corner = *(this->*quarter.renderer);
        const bool vertical = ShouldTileAgainst(this->*quarter.vertical);
        const bool horizontal = ShouldTileAgainst(this->*quarter.horizontal);
        // With both sides joined, the diagonal alone decides between a plain fill and an inside
        // corner.
        if (vertical && horizontal) {
            const bool diagonal = ShouldTileAgainst(this->*quarter.diagonal);
            SetCorner(corner, quarter.corner, diagonal ? myTileSet->fill : myTileSet->insideCorner);
        } else if (vertical || horizontal) {
            // The edge faces the side that isn't joined: for the top left quarter with only the
            // upper neighbour joined, it is turned to the west.
            SetCorner(corner, vertical ? quarter.horizontalEdge : quarter.verticalEdge, myTileSet->middle);
        } else {
            SetCorner(corner, quarter.corner, myTileSet->outerCorner);
        }
    }
    if (overlapBigNeighbors) ScaleEdges();
}

void TileDynamic::SetCorner(MeshRenderer& corner, Quat newRotation, const std::vector<Asset<Mesh>>& newMesh) const {
    corner.Object().SetLocalRotation(newRotation);
    // A preference past the end falls back to the last mesh: 5 with three meshes gives min(5, 2),
    // index 2. An empty list keeps the present mesh, though the quarter has been turned.
    if (!newMesh.empty()) corner.SetMesh(newMesh[std::min<size_t>(myIndexPreference, newMesh.size() - 1)]);
}

// A group grows along an axis only if the neighbour on that side is bigger. With a `scaledSize` of
// 1.25 and only the left one bigger, both left groups get 1.25 by 1 and the right ones stay 1 by
// 1. Unless all four groups are set, none is stretched.
void TileDynamic::ScaleEdges() const {
    if (!groupTL || !groupTR || !groupBL || !groupBR) return;
    const auto stretch = [this](SceneObject& group, bool alongX, bool alongY) {
        group.SetLocalScale({alongX ? scaledSize : 1, alongY ? scaledSize : 1, group.LocalScale().z});
    };
    stretch(*groupTL, bigNeighborLeft, bigNeighborUp);
    stretch(*groupTR, bigNeighborRight, bigNeighborUp);
    stretch(*groupBL, bigNeighborLeft, bigNeighborDown);
    stretch(*groupBR, bigNeighborRight, bigNeighborDown);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TileDynamic>;
