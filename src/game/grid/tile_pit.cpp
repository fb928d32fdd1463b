/*
 * Walls a pit off from ground of another kind and makes what enters its trigger fall. `Configure`
 * waits a few frames, since the walls depend on the tile's neighbour links, and then sets up the
 * side colliders and the pit's look. With `pitEnabled` off, the object's own box turns into a
 * solid barrier and `OnTriggerEnter` lets nothing fall.
 */
#include "game/grid/tile_pit.h"

#include "engine/render/mesh_renderer.h"
#include "game/grid/level_grid.h"
#include "game/grid/tile_dynamic_swaps.h"

namespace Tarnwick {
namespace {

/// By then a level load has put the saved neighbours in place.
constexpr int kFramesToSettle = 5;
const Vec3 kBarrierSize{1, 1, 6};

struct Side {
    Ref<TileBasic> TileBasic::*neighbor;
    Vec2 outward;
};

// The order has to match `sideColliders`, which is walked by the same index.
const Side kSides[] = {{&TileBasic::neighborUp, {0, 1}},
                       {&TileBasic::neighborRight, {1, 0}},
                       {&TileBasic::neighborDown, {0, -1}},
                       {&TileBasic::neighborLeft, {-1, 0}}};

}  // namespace

void TilePit::Describe(Description<TilePit>& self) {
    self.Field("myTile", &TilePit::myTile);
    self.Field("pitEnabled", &TilePit::pitEnabled);
    self.Field("colliderObject", &TilePit::colliderObject);
    self.Field("colliderHeight", &TilePit::colliderHeight);
    self.Field("colliderThickness", &TilePit::colliderThickness);
    self.Field("colliderOffset", &TilePit::colliderOffset);
    self.Field("sideColliders", &TilePit::sideColliders);
}

Sequence TilePit::Configure() {
    for (int frame = 0; frame < kFramesToSettle; ++frame) co_await FrameEnd();
    if (!pitEnabled) {
        Get<BoxCollider>()->SetTrigger(false);
        Get<BoxCollider>()->SetSize(kBarrierSize);
    }
    ConfigureColliders();
    ConfigureMaterials();
}

void TilePit::ConfigureColliders() {
    // Any other count is rebuilt from nothing, with the old boxes removed first so that none stays
    // behind. New walls are disabled until they are placed below.
    if (sideColliders.size() != std::size(kSides)) {
        for (const Ref<BoxCollider>& old : colliderObject->GetAll<BoxCollider>()) old->Remove();
        sideColliders.resize(std::size(kSides));
        for (Ref<BoxCollider>& wall : sideColliders) {
            wall = colliderObject->Add<BoxCollider>([](BoxCollider& added) { added.SetEnabled(false); });
        }
    }
    if (!myTile->myTileSet) return Log::Error(*this, "{} doesn't have it's TileSet assigned!", Name());

    for (size_t index = 0; index < sideColliders.size(); ++index) {
        BoxCollider& wall = *sideColliders[index];
        const auto& [link, outward] = kSides[index];
        const Ref<TileBasic> neighbor = (*myTile).*link;
        const bool hasNeighbor = neighbor && neighbor->myTileSet;
        if (hasNeighbor) {
            // The wall is thin along its outward axis and one unit long across it. On the right
            // with a thickness of 0.5 it measures 0.5 by 1 and its centre is at x = 1.5 / 2 =
            // 0.75, so it begins at 0.5, before the offset is added.
            wall.SetSize({glm::mix(Vec2(1), Vec2(colliderThickness), glm::abs(outward)), colliderHeight});
            wall.SetCenter(Vec3(outward * (colliderThickness + 1), colliderHeight) / 2.0f + colliderOffset);
        }
        // Neighbours with the same `neighborID` get no wall between them, so adjoining pits are
        // open to each other.
        wall.SetEnabled(hasNeighbor && neighbor->myTileSet->neighborID != myTile->myTileSet->neighborID);
    }
}

void TilePit::ConfigureMaterials() const {
    myTile->WearPitLook();
}

void TilePit::OnTriggerEnter(Collider& other) {
    const Ref<LevelGrid> grid = LevelGrid::Instance();
    if (!grid || !grid->armPits || !pitEnabled || other.IsTrigger()) return;
    // The search starts at the root, so a collider on a child object makes the whole object fall.
    if (const Ref<ICanFall> faller = other.Object().Root()->Get<ICanFall>()) faller->OnFall();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TilePit>;
