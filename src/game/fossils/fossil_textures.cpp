/*
 * Looks up the rock of a world in the texture list that the skeleton manager holds, and writes
 * that rock into the render properties of a fossil's bone and of the block around it.
 */
#include "game/fossils/fossil_textures.h"

#include <algorithm>

#include "game/fossils/skeleton_utility.h"

namespace Tarnwick {

void FossilSetTextures::Describe(Description<FossilSetTextures>& self) {
    self.Field("worldSet", &FossilSetTextures::worldSet);
    self.Field("triplanarScaling", &FossilSetTextures::triplanarScaling);
    self.Field("blockDiffuse", &FossilSetTextures::blockDiffuse);
    self.Field("blockSpecular", &FossilSetTextures::blockSpecular);
    self.Field("blockGloss", &FossilSetTextures::blockGloss);
    self.Field("blockEmission", &FossilSetTextures::blockEmission);
    self.Field("selfIllum", &FossilSetTextures::selfIllum);
    self.Field("selfIllumScaling", &FossilSetTextures::selfIllumScaling);
}

void FossilSetTextures::Dress(Properties& bone, Properties& block) const {
    // The bone takes only the diffuse rock, in its dirt slot; the tiling and glow settings go to
    // the block alone.
    bone.SetTexture("_DirtyTex", blockDiffuse);
    block.SetTexture("_MainTex", blockDiffuse);
    block.SetTexture("_Specular", blockSpecular);
    block.SetTexture("_Gloss", blockGloss);
    block.SetTexture("_Emission", blockEmission);
    block.SetFloat("_SelfLit", selfIllum);
    block.SetFloat("_Scale", triplanarScaling);
    block.SetFloat("_EmissionTile", selfIllumScaling);
}

void FossilTextures::Describe(Description<FossilTextures>& self) {
    self.Field("worldSets", &FossilTextures::worldSets);
}

// The result points into the manager's own list, so it holds only until that list changes or goes
// away. When two sets name the same world, the first one wins.
const FossilSetTextures* FossilTextures::Of(World world) {
    const Ref<SkeletonUtility> manager = SkeletonUtility::Instance();
    if (!manager || !manager->fossilTextures) return nullptr;
    const std::vector<FossilSetTextures>& sets = manager->fossilTextures->worldSets;
    const auto found = std::ranges::find(sets, world, &FossilSetTextures::worldSet);
    return found == sets.end() ? nullptr : &*found;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilTextures>;
