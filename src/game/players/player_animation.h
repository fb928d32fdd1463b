#pragma once

#include "engine/audio/sound_path.h"
#include "game/core/prelude.h"

namespace Engine {
class Animator;
class BoneSpring;
class SoundEmitter;
class TwoHandIK;
}  // namespace Engine

namespace Tarnwick {

class PlayerSkins;
struct PlayerParameters;

/// A digger's figure. It turns the controller's actions into animator parameters and sounds, and times the moments at
/// which a swing, a stroke or a roll takes effect. A cutscene's figure has no controller.
class PlayerAnimation : public Component {
public:
    int myPlayerID = -1;  ///< On a cutscene's figure: the index of the active player that it stands for.
    Ref<PlayerBehaviour> playerBehaviour;
    Asset<PlayerParameters> playerParameters;
    Ref<PlayerSkins> playerSkins;
    Ref<Animator> myAnimator;
    Ref<SceneObject> pickaxe;
    Ref<SceneObject> brush;
    std::vector<Ref<SceneObject>> feet;
    std::vector<Ref<SceneObject>> hands;
    Ref<SceneObject> weapon;
    SoundPath audioDodgeRoll;
    SoundPath audioPickaxeBounce;
    SoundPath audioFall;
    SoundPath audioFallLava;
    SoundPath audioDie;
    Ref<TwoHandIK> bipedIK;
    std::vector<Ref<BoneSpring>> boneSprings;

    static void Describe(Description<PlayerAnimation>& self);

    void HandleAnimAction(const std::string& animation);
    void OnDragAction(bool changeToDragging, Ref<SceneObject> dragObject);
    /// Any weight above 0 switches the springs on.
    void SetBoneSpringWeight(float weight);
    void SetBoneSpringUpdateRate(int newRate);
    /// A digger without a controller is half transparent.
    void SetPlayerConnected(bool connected);
    void SetConnectedTrue() { SetPlayerConnected(true); }
    void SetConnectedFalse() { SetPlayerConnected(false); }
    void AnimEvent_FootStep();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void ResetAnimator();
    void SetFalling(bool value);
    void SetHolding(bool value);
    void PlayHere(const SoundPath& sound) const;

    Sequence PerformDigSuccess(bool breaksTheTile);
    Sequence PerformDigFail();
    Sequence PerformSweep();
    Sequence DodgeRoll();
    void BeginSwing();
    Sequence Perform(std::string trigger, float length, float hitTime, float recoverTime, std::function<void()> hit);

    Ref<SoundEmitter> footStepEmitter;
    SequenceHandle digging;
    SequenceHandle sweeping;
    SequenceHandle rolling;
    float lastFallTime = 0;  ///< No fall is heard before this game time.
    bool isHolding = false;
    float currentIKHeight = 0;
    bool currentlyDragging = false;
};

}  // namespace Tarnwick
