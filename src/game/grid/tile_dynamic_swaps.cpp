/*
 * Swaps the four quarters for one whole mesh where no side joins or all eight surrounding cells
 * do, and lays damage overlays on the exposed sides. `SetEdges` makes that choice anew on each
 * call and leaves the mixed cases to the base class. `RefreshMaterial` sets the overlays from the
 * durability lost, and does nothing unless `InitializeDamageMask` has found the material and all
 * five overlays.
 */
#include "game/grid/tile_dynamic_swaps.h"

#include "engine/render/mesh_renderer.h"

namespace Tarnwick {
namespace {

const Quat kUpright = FromEuler(-90, 0, 0);

}  // namespace

void TileDynamicSwaps::Describe(Description<TileDynamicSwaps>& self) {
    self.Base<TileDynamic>();
    self.Field("swapMesh", &TileDynamicSwaps::swapMesh);
    self.Field("tileSetSwap", &TileDynamicSwaps::tileSetSwap);
    self.Field("damageMaskMaterial", &TileDynamicSwaps::damageMaskMaterial);
    self.Field("damageMaskLeft", &TileDynamicSwaps::damageMaskLeft);
    self.Field("damageMaskRight", &TileDynamicSwaps::damageMaskRight);
    self.Field("damageMaskUp", &TileDynamicSwaps::damageMaskUp);
    self.Field("damageMaskDown", &TileDynamicSwaps::damageMaskDown);
    self.Field("damageMaskTop", &TileDynamicSwaps::damageMaskTop);
}

void TileDynamicSwaps::OnLoaded() {
    if (!myTileSet) myTileSet = tileSetSwap;
}

void TileDynamicSwaps::OnStart() {
    TileDynamic::OnStart();
    if (tileSetSwap) myTileSet = tileSetSwap;
    // The swap mesh joins the list so that `SetShadowCast` and `WearPitLook` reach it as well as
    // the quarters.
    if (swapMesh) myTileMeshes = {topLeft, topRight, bottomLeft, bottomRight, swapMesh};
    // Comes last, as it may refresh the overlays at once, which reads the tile set chosen above.
    InitializeDamageMask();
}

void TileDynamicSwaps::SetShadowCast(bool value) {
    for (const Ref<MeshRenderer>& renderer : myTileMeshes) renderer->castsShadows = renderer->receivesShadows = value;
}

void TileDynamicSwaps::SetEdges() {
    const auto joins = [this](std::array<Ref<TileBasic>, 4> neighbors) {
        return std::ranges::count_if(neighbors, [this](Ref<TileBasic> each) { return ShouldTileAgainst(each); });
    };
    // Empty cells count as joined in `ShouldTileAgainst`, so a tile with nothing around it is
    // closed in, not alone.
    const auto sides = joins({neighborLeft, neighborRight, neighborUp, neighborDown});
    const bool alone = sides == 0;
    const bool closedIn =
        sides == 4 && joins({neighborUpLeft, neighborUpRight, neighborDownLeft, neighborDownRight}) == 4;
    const bool swapped = swapMesh && tileSetSwap && (alone || closedIn);

    for (const Ref<MeshRenderer>& quarter : Quarters()) quarter->Object().SetActive(!swapped);
    if (swapMesh) swapMesh->Object().SetActive(swapped);
    if (!swapped) return TileDynamic::SetEdges();
    SetCorner(*swapMesh, kUpright, alone ? tileSetSwap->allCorners : tileSetSwap->allFill);
    if (overlapBigNeighbors) ScaleEdgesSwap();
}

// Grows the mesh towards bigger neighbours only and shifts it by half the growth, so the opposite
// side stays put. With a `scaledSize` of 1.25 the reach is 0.125; if only the right neighbour is
// bigger, the width is 1.125 and the centre moves by 0.0625. The tile's y goes into the mesh's z
// scale because `kUpright` turns the mesh about x.
void TileDynamicSwaps::ScaleEdgesSwap() const {
    const float reach = (scaledSize - 1) / 2;
    const Vec2 forth = Vec2(bigNeighborRight, bigNeighborUp) * reach;
    const Vec2 back = Vec2(bigNeighborLeft, bigNeighborDown) * reach;
    const Vec2 size = 1.0f + forth + back;
    swapMesh->Object().SetLocalPose(Vec3((forth - back) / 2.0f, 0), kUpright, {size.x, 1, size.y});
}

void TileDynamicSwaps::InitializeDamageMask() {
    const std::array masks{damageMaskLeft, damageMaskRight, damageMaskUp, damageMaskDown, damageMaskTop};
    useDamageMask = damageMaskMaterial && !Contains(masks, nullptr);
    if (!useDamageMask) return;
    for (const Ref<MeshRenderer>& mask : masks) mask->SetMaterial(damageMaskMaterial);
    RefreshMaterial();
}

void TileDynamicSwaps::RefreshMaterial() {
    if (!useDamageMask) return;
    const float health = GetPercentHealth();
    const bool damaged = health < 1;
    // Links the neighbours anew, so that the sides shown as exposed go by the tiles that stand
    // there now.
    if (damaged) GetNeighbors();
    const auto show = [&](MeshRenderer& mask, bool exposed) {
        mask.overrides.SetFloat("_oMax", damaged ? 1 - health : 1);
        mask.Object().SetActive(damaged && exposed);
    };
    show(*damageMaskLeft, !ShouldTileAgainst(neighborLeft));
    show(*damageMaskRight, !ShouldTileAgainst(neighborRight));
    show(*damageMaskUp, !ShouldTileAgainst(neighborUp));
    show(*damageMaskDown, !ShouldTileAgainst(neighborDown));
    show(*damageMaskTop, true);
}

float TileDynamicSwaps::GetPercentHealth() const {
    // A tile without a set, or whose set has no durability, counts as whole, which also avoids a
    // division by zero.
    return myTileSet && myTileSet->durability > 0 ? durability / myTileSet->durability : 1;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TileDynamicSwaps>;
