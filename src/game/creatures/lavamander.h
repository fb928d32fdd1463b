#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/sound_path.h"
#include "game/core/prelude.h"

namespace Engine {
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Tarnwick {

/// Bursts out of the ground and walks straight on through dirt and fossils, until a wall, a pit or the elevator sends
/// it back down. It steers round players and its own kind.
class Lavamander : public Component {
public:
    enum class LavamanderState { None, Entering, Walking, Exiting };

    AnimatorRef myAnimator;
    std::string animEnter = "Enter";  ///< These two name the clips whose lengths it waits for.
    std::string animExit = "Exit";
    Ref<ParticleSystem> exitFxLava;
    Ref<ParticleSystem> exitFxDirt;
    bool lavaExit = true;
    SoundPath audioExitGround = "event:/SFX/Lavamander_ExitGround";
    SoundPath audioExitLava = "event:/SFX/Lavamander_ExitLava";
    SoundPath audioSpawn = "event:/SFX/Lavamander_Spawn";
    float angle = 90;  ///< The width of the fan in which it sets off.
    float rotationAdjustSpeed = 3;
    float turnAwayRate = 10;
    float moveSpeed = 1;
    float minSpeed = 0.3f;
    float patience = 3;  ///< Seconds that it puts up with less than `minSpeed`.
    float initialDelay = 0.25f;
    float maxDistanceToElevator = 5;  ///< It comes no nearer.
    LayerMask wallLayer;              ///< Besides the grid's walls.
    LayerMask smashTheseLayers;
    Ref<SceneObject> frontRef;
    Ref<SceneObject> backRef;
    float scanRadius = 0.23f;
    bool tellMeAboutYourself = false;

    LavamanderState myState = LavamanderState::None;
    bool forceQuit = false;

    static void Describe(Description<Lavamander>& self);

    void DetectOverlap();
    void HandleCollision(Ref<Collider> what);
    void SteerAround(Vec3 steerAroundThis);
    /// Also lets go of the exit's effect, so that it outlasts the lavamander.
    void PlayExitSound();
    void TellMeAboutIt(std::string_view message) const;

private:
    friend class LavamanderSpawner;

    void OnCreate() override { Object().SetLayer("Interact"); }
    void OnStart() override { Run(Live()); }
    void OnDestroy() override;

    Sequence Live();
    void StartWalking();
    /// False when it has had enough.
    bool Walk();
    void ChooseGroundExit(std::string_view reason);
    Ref<ParticleSystem> ExitEffect() const { return lavaExit ? exitFxLava : exitFxDirt; }

    Quat targetRotation;
    Vec3 lastPosition;
    std::optional<Vec3> elevatorPosition;
    float timeSpentGoingSlow = 0;
    bool isFinalLevel = false;
    bool countedOut = false;
};

}  // namespace Tarnwick
