#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

class FossilPiece;

/// Shows a piece's dirt, cracks, moss and world on its bone and on the block around it. It is on a child of the piece.
class FossilVisuals : public Component {
public:
    Ref<FossilPiece> fossilPiece;
    Ref<MeshRenderer> boneRenderer;
    Ref<MeshRenderer> boneBlockRenderer;
    Asset<Material> lockedFossilMaterial;
    bool creativeLocked = false;
    Ref<ParticleSystem> dustParticles;
    Ref<ParticleSystem> cleanParticles;
    float tweenTime = 0.25f;

    static void Describe(Description<FossilVisuals>& self);

    /// The piece calls these from its creation hook on, which runs before this component's.
    void SetDirtVisuals(int dirtIndex, bool instant);
    void SetCrackVisuals(int crackIndex, bool instant);
    void SetMossVisuals(float mossAmount, bool instant);
    void SetVisualsToTargets();
    void ShowWorldSkin();

    void GetDusted();
    void GetAllClean();
    void LockThisFossil();
};

}  // namespace Tarnwick
