#pragma once

#include "engine/render/texture.h"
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
};

/// The rock of every world.
class FossilTextures : public Resource {
public:
    std::vector<FossilSetTextures> worldSets;

    static void Describe(Description<FossilTextures>& self);
};

}  // namespace Tarnwick
