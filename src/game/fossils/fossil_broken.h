#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
class Rigidbody;
}  // namespace Engine

namespace Tarnwick {

/// What is left of a broken piece: fragments that fly apart, lie for a moment and fade.
class FossilBroken : public Component {
public:
    std::vector<Ref<MeshRenderer>> blockBits;
    std::vector<Ref<MeshRenderer>> boneBits;
    std::vector<Ref<Rigidbody>> victimsOfSadness;  ///< The fragments that fly.
    float pushForceMin = 1000;
    float pushForceMax = 1000;
    float randomDirection = 5;
    float pushRadius = 2;
    float pushUpwardsMin = 10;
    float pushUpwardsMax = 10;
    float idleTime = 2;
    float decayTime = 0.5f;

    static void Describe(Description<FossilBroken>& self);

    /// The sizes are the piece's, in cells.
    void BreakFX(float sizeX, float sizeY, World worldType);

private:
    void Scatter();
    Sequence Decay();

    Asset<Material> matBone;
    Asset<Material> matBlock;
};

}  // namespace Tarnwick
