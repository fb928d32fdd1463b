#pragma once

#include "engine/render/properties.h"
#include "game/core/prelude.h"

namespace Tarnwick {

/// The rock of one world, as fossils and their debris wear it.
struct FossilSetTextures {
    World worldSet = World::Lab;
    float triplanarScaling = 1;
    Asset<Texture> blockDiffuse;
    Asset<Texture> blockSpecular;
    Asset<Texture> blockGloss;
    Asset<Texture> blockEmission;
    float selfIllum = 0;
    float selfIllumScaling = 1;

    static void Describe(Description<FossilSetTextures>& self);

    void Dress(Properties& bone, Properties& block) const;
};

/// The rock of every world.
class FossilTextures : public Resource {
public:
    std::vector<FossilSetTextures> worldSets;

    static void Describe(Description<FossilTextures>& self);

    /// From the skeleton manager's textures; null without a manager or a set for that world.
    static const FossilSetTextures* Of(World world);
};

}  // namespace Tarnwick
