#pragma once

#include <climits>

#include "game/core/prelude.h"

namespace Engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

class FossilPiece;

/// How dirty a piece looks.
struct FossilDirtBookmark {
    float boneDirt = 0;
    float dirtHeight = 0;  ///< Of the loose dirt on the block.

    static void Describe(Description<FossilDirtBookmark>& self);
};

/// How cracked a piece looks, from 0 to 1.
struct FossilCrackBookmark {
    float boneCracks = 0;
    float blockCracks = 0;

    static void Describe(Description<FossilCrackBookmark>& self);
};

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
    /// By the number of layers and of cracks; the last stands for all higher ones.
    std::vector<FossilDirtBookmark> dirtBookmarks{{0, -0.4f}, {0.43f, 0.07f}, {0.48f, 0.16f}};
    std::vector<FossilCrackBookmark> crackBookmarks{{0, 0}, {0.5f, 0.5f}, {1, 1}};
    float tweenTime = 0.25f;  ///< Seconds.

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

private:
    struct Look {
        FossilDirtBookmark dirt;
        FossilCrackBookmark cracks;
        float moss = -1;
    };

    void CheckContent(std::vector<std::string>& faults) const override;

    Look Target() const;
    void Approach(bool instant);
    Sequence Ease();
    void Show();
    void PlayOrWarn(Ref<ParticleSystem> particles, std::string_view kind) const;

    int dirtLayers = INT_MAX;
    int crackCount = 0;
    float targetMoss = -1;
    Look shown;
    SequenceHandle easing;
};

}  // namespace Tarnwick
