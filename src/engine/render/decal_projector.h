#pragma once

#include "engine/render/drawer.h"

namespace Engine {

/// Lays a picture on flat ground. It covers the unit square of its object's x and y, so turn the object to look down
/// (rotation [90 0 0]) and put it at the height of the floor. It leaves out pits and whatever stands on the floor.
class DecalProjector : public Drawer {
public:
    Asset<Material> material;
    Color tint{0.5f, 0.5f, 0.5f, 1};  ///< Mid-grey leaves the material's colours as they are.

    static void Describe(Description<DecalProjector>& decal);

    void Draw(DrawList& list) const override;
};

}  // namespace Engine
