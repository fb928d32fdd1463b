#pragma once

#include "engine/animation/animator.h"
#include "game/camera/cam_shake_params.h"
#include "game/core/prelude.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

class GiantFossilHolder;

/// The goal of the final level: the giant skeleton whose pieces lie in their holders. When the last one is in, the
/// game is won: the view slows and brightens, the camera pulls back to show the whole animal light up piece by piece
/// under a rain of money, and comes back to the players. A later visit finds it already done.
class GiantFossilSchematic : public Component {
public:
    std::vector<Ref<GiantFossilHolder>> fossilHolders;  ///< In the order in which they light up.
    SceneEvent OnSkeletonComplete;
    SceneEvent OnLastLevelWasComplete;  ///< At the start of a visit after it was done.
    SceneEvent OnElevatorDrop;
    AnimatorRef giantStaticFossil;  ///< The whole skeleton, with the trigger "complete".
    std::vector<Ref<Collider>> fossilColliders;
    bool complete = false;

    // Seconds of game time, which runs at `slowTime` throughout.
    float elevatorDropDuration = 2;  ///< From the completion to `OnElevatorDrop`.
    float durationWarmup = 1;
    float durationMoveWide = 1;
    float durationHoldWide = 5;
    float schematicCompleteStep = 0.3f;
    float durationMoveNormal = 0.5f;
    float durationHoldNormal = 0.5f;
    float slowTime = 0.5f;

    float camAngle = 50;  ///< Degrees of pitch in the wide shot.
    Ref<SceneObject> moveWideCameraTransform;
    Curve moveCurve = Curve::EaseInOut();
    CamShakeParams preCompleteShake;
    CamShakeParams eachFossilShake;
    Ref<ParticleSystem> moneyRainFX;

    static void Describe(Description<GiantFossilSchematic>& self);

    /// A holder's piece has gone in; the last one completes the skeleton.
    void FossilAligned();
    void SkelCompleteSequence();
    /// Lays every piece in its holder.
    void CheatComplete();

private:
    void OnStart() override;
    void CheckContent(std::vector<std::string>& faults) const override;

    Sequence ISkelCompleteSequence();
    Sequence CelebratePieces();
    Sequence DropMoneyEverywhere(Vec3 position);
};

}  // namespace Tarnwick
