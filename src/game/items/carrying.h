#pragma once

// What the things that players carry have in common, whatever they derive from.

#include "engine/physics/collider.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// How far the collider reaches ahead of its middle when its item is unturned.
float HalfDepth(SceneObject& item, const Collider& collider);

/// How far the item's pivot is above the underside of its collider.
float HeightAboveUnderside(const SceneObject& item, const Collider& collider);

/// For an item that is let go. It is carried through tiles, and would stay in one that it was wholly inside; half out,
/// it is pushed the rest of the way.
void BackOutOfWall(SceneObject& item, const Collider& collider, float halfDepth, Vec3 carrierPosition);

/// Skips those that are gone.
void SwitchAll(const std::vector<Ref<Component>>& components, const std::vector<Ref<SceneObject>>& objects, bool on);

/// Gives the carrier a box of the item's size to bump into things with, in place of the item's own collider, which is
/// switched off meanwhile.
Ref<BoxCollider> SwapInStandIn(PlayerBehaviour& carrier, Collider& own, float centerHeight);

/// Undoes that when the item is let go: the stand-in goes, the item's own collider is back, and the item rests.
void SwapOutStandIn(SceneObject& item, Collider& own, Ref<BoxCollider> standIn);

/// A body that has been held in place has gathered falling speed all the while.
void BringToRest(SceneObject& item);

}  // namespace Tarnwick
