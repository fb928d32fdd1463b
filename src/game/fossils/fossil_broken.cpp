/*
 * Plays the break-up of a piece. BreakFX gives the bone bits and the block bits a material each,
 * dresses both for the world, scales the object, throws the fragments and starts Decay. Decay
 * waits, fades both materials and removes the object. Since Scatter and Decay use the same
 * idleTime and decayTime, the fragments vanish as the fade ends.
 */
#include "game/fossils/fossil_broken.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/fossils/fossil_textures.h"

namespace Tarnwick {
namespace {

/// Gives all the bits one new material, a copy of the first one's.
Asset<Material> ShareNewMaterial(const std::vector<Ref<MeshRenderer>>& bits) {
    // The copy keeps the fade away from other users of the original material. An empty list still
    // gets a material, because BreakFX and Decay use both without a check.
    const auto material = bits.empty() ? Asset<Material>::Make() : Asset<Material>::Make(*bits.front()->GetMaterial());
    for (const Ref<MeshRenderer>& bit : bits) bit->SetMaterial(material);
    return material;
}

}  // namespace

void FossilBroken::Describe(Description<FossilBroken>& self) {
    self.Field("blockBits", &FossilBroken::blockBits);
    self.Field("boneBits", &FossilBroken::boneBits);
    self.Field("victimsOfSadness", &FossilBroken::victimsOfSadness);
    self.Field("pushForceMin", &FossilBroken::pushForceMin);
    self.Field("pushForceMax", &FossilBroken::pushForceMax);
    self.Field("randomDirection", &FossilBroken::randomDirection);
    self.Field("pushRadius", &FossilBroken::pushRadius);
    self.Field("pushUpwardsMin", &FossilBroken::pushUpwardsMin);
    self.Field("pushUpwardsMax", &FossilBroken::pushUpwardsMax);
    self.Field("idleTime", &FossilBroken::idleTime);
    self.Field("decayTime", &FossilBroken::decayTime);
}

void FossilBroken::BreakFX(float sizeX, float sizeY, World worldType) {
    matBone = ShareNewMaterial(boneBits);
    matBlock = ShareNewMaterial(blockBits);
    // If the world has no texture set, the bits keep the look of the copied material.
    if (const FossilSetTextures* rock = FossilTextures::Of(worldType)) {
        rock->Dress(matBone->properties, matBlock->properties);
    }
    // Scaled while the fragments are still children, since Scatter detaches them.
    Object().SetLocalScale({sizeX, 1, sizeY});
    Scatter();
    Run(Decay());
}

void FossilBroken::Scatter() {
    for (const Ref<Rigidbody>& fragment : victimsOfSadness) {
        // Detached, a fragment no longer moves or dies with this object, which is why it gets its
        // own timer below.
        fragment->Object().SetParent(nullptr);
        fragment->isKinematic = false;
        const float force = Random().Range(pushForceMin, pushForceMax);
        // Each fragment draws its own blast centre, shifted sideways only, so they don't all fly
        // out from one point.
        const Vec3 offset{Random().Range(-randomDirection, randomDirection), 0,
                          Random().Range(-randomDirection, randomDirection)};
        const float lift = Random().Range(pushUpwardsMin, pushUpwardsMax);
        fragment->AddExplosionForce(force, Position() + offset, pushRadius, lift);
        // With the defaults this is 2 + 0.5 = 2.5 seconds after the break.
        fragment->Object().Destroy(idleTime + decayTime);
    }
}

Sequence FossilBroken::Decay() {
    co_await Seconds(idleTime);
    // Blending is switched on only when the fade starts. One change per material reaches all the
    // bits that share it.
    matBone->blend = matBlock->blend = Blend::Alpha;
    Sequence fade = Tween(decayTime, [this](float progress) {
        // A progress of 0.25 gives an alpha of 0.75.
        matBone->properties.SetFloat("_Alpha", 1 - progress);
        matBlock->properties.SetFloat("_Alpha", 1 - progress);
    });
    co_await fade;
    Object().Destroy();
}

}  // namespace Tarnwick

template class Registered<Tarnwick::FossilBroken>;
