#pragma once

#include "engine/render/drawer.h"

namespace Engine {

/// A soft dark spot on the floor below its object. Beside the sun's real shadows it is only a faint one.
class BlobShadow : public Drawer {
public:
    float radius = 0.5f;  ///< Scaled with the object.
    float strength = 0.55f;
    float floorHeight = 0;  ///< In the world.
    float fadeHeight = 4;   ///< It is gone when the object is this far above the floor.

    static void Describe(Description<BlobShadow>& shadow);

    void OnCreate() override;
    void Draw(DrawList& list) const override;

private:
    Asset<Material> material;
};

}  // namespace Engine
