#include "game/fossils/big_fossil.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/core/loader.h"
#include "game/fossils/fossil_piece.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_basic.h"

namespace Tarnwick {
namespace {

/// Of its bounds. A tile that only touches the rim doesn't hold it.
constexpr float kCoveredShare = 0.9f;

}  // namespace

void BigFossil::Describe(Description<BigFossil>& self) {
    self.Field("sizeX", &BigFossil::sizeX);
    self.Field("sizeY", &BigFossil::sizeY);
}

void BigFossil::Initialize() {
    if (!Loader::IsInPlay()) return;
    myPiece = Get<FossilPiece>();
    if (myPiece->ConnectRigidbody()) myPiece->myRigidbody->isKinematic = true;
    if (const auto grid = LevelGrid::Instance()) Listen(grid->OnTileDestroyed, &BigFossil::TileDestroyed);
    Listen(Loader::OnLevelLoad, &BigFossil::InitialTileCheck);
    InitialTileCheck();
}

void BigFossil::InitialTileCheck() {
    if (myPiece) Run(CheckAtFrameEnd());
}

Sequence BigFossil::CheckAtFrameEnd() {
    co_await FrameEnd();
    FindTiles({});
    BuriedCheck();
}

void BigFossil::TileDestroyed(Ref<TileBasic> tile) {
    if (!buried) return;
    FindTiles(tile);
    BuriedCheck();
}

void BigFossil::FindTiles(Ref<TileBasic> destroyedTile) {
    myTiles.clear();
    if (!myPiece->myCollider) return;
    const Bounds bounds = myPiece->myCollider->WorldBounds();
    for (const auto& collider :
         Physics().OverlapBox(bounds.Center(), bounds.Size() * (kCoveredShare / 2), {}, LayerMask(Layer("Tile")))) {
        const Ref<TileBasic> tile = collider->Object().GetInParents<TileBasic>();
        // A blast destroys several in one frame, and they all stay until its end.
        if (!tile || tile == destroyedTile || tile->Object().IsDying()) continue;
        if (tile->myTileSet && tile->myTileSet->breakable) AddUnique(myTiles, tile);
    }
}

void BigFossil::BuriedCheck() {
    buried = !myTiles.empty();
    // One that is linked has no body, and one that rides the elevator gets its own back on arrival.
    if (!buried && !myPiece->SocketCheck() && !Object().Parent()) myPiece->ReaddRigidbody();
    if (myPiece->ConnectRigidbody()) myPiece->myRigidbody->isKinematic = buried;
}

void BigFossil::CalcSize() {
    const Vec3 size = Get<FossilPiece>()->myCollider->WorldBounds().Size();
    sizeX = RoundToInt(size.x);
    sizeY = RoundToInt(size.z);
}

}  // namespace Tarnwick

template class Registered<Tarnwick::BigFossil>;
