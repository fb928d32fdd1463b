#pragma once

#include "engine/audio/sound_instance.h"
#include "engine/audio/sound_path.h"
#include "game/core/interactions.h"
#include "game/players/actor.h"
#include "game/players/drag_lock_mode.h"
#include "game/players/player_parameters.h"
#include "game/players/spring_joint_settings.h"

namespace Engine {
class CapsuleCollider;
class InputPlayer;
class Light;
class ParticleSystem;
class SphereCollider;
struct ControllerNotice;
}  // namespace Engine

namespace Tarnwick {

class Elevator;
class PlayerAnimation;
class Powerup;
struct ButtonSpriteSet;
struct CameraParameters;
struct SaveTransform;

/// One player's digger. It reads the controller, moves the body and decides what a press does; its figure's
/// `PlayerAnimation` times the swings, strokes and rolls, and calls back. Each section below has its own source file.
class PlayerBehaviour : public Actor,
                        public IUseInput,
                        public ICanCrush,
                        public ICanDamage,
                        public ICanFall,
                        public ICanSweep {
public:
    /// "Dig", "Sweep", "HoldStart", "KnockedOut" and the like.
    Event<const std::string&> OnAnimAction;
    /// Whether the player drags now, and what.
    Event<bool, Ref<SceneObject>> OnDragAction;
    /// Every frame of a drag.
    Event<DragLockMode> OnDragLockAction;
    /// Where, the `playerID`, and "OnFall", "OnCrush" or "OnBreak".
    Event<Vec3, int, const std::string&> OnPlayerDeath;

    Ref<SceneObject> playerRigPrefab;
    Ref<SceneObject> visualsTransform;
    Asset<PlayerParameters> playerParameters;
    Ref<SceneObject> respawnFX;
    Asset<ButtonSpriteSet> buttonSpriteSet;
    Asset<CameraParameters> cameraParameters;
    Ref<Light> myLight;
    Ref<SceneObject> cameraTarget;
    bool autoDetectControllerType = true;
    bool invincible = false;
    Ref<ParticleSystem> dustParticles;
    Ref<ParticleSystem> sparkParticles;
    float maxIdleTime = 60;  ///< Seconds without input until the player leaves the game; 0 for never.
    bool useLeadSpace = true;
    Ref<Rigidbody> myRigidbody;
    float maxVelocityChange = 1;  ///< Per physics step and axis.
    LayerMask groundCheckLayer;
    Ref<SphereCollider> frontCheck;
    LayerMask heldObjectLayer;
    LayerMask digLayer;
    float turnTolerance = 0.1f;
    bool animatorControlsDig = false;  ///< A hit lands at its moment of the swing instead of at once.
    SpringJointSettings attachJointSettings;
    float fossilPushPullOffset = 0.3f;
    float grabAssistTime = 0.5f;
    SoundPath audioDrag;
    float dragVolume = 5;
    bool angularDragFiltering = false;

    int playerID = -1;    ///< Of the input player.
    int characterID = 0;  ///< The profile slot.
    Ref<InputPlayer> player;
    Ref<PlayerAnimation> playerAnimaton;
    Ref<CapsuleCollider> myCollider;
    Ref<SceneObject> frontCheckTransform;  ///< Where the brush lands.

    // Writing these three bypasses the list of freezers.
    bool allowInput = true;
    bool allowMovement = true;
    bool allowRotation = true;
    bool allowDig = true;
    bool allowSweep = true;
    bool allowGrab = true;

    float timeSinceInput = 0;  ///< The game time of the last input.
    Vec2 moveDirection;
    Vec2 faceDirection;
    float currentSpeed = 0;
    float moveSpeed = 0;  ///< For the animation: 1 at a brisk walk.
    float pushPullAngle = 0;
    bool grounded = true;
    bool isDodgeRolling = false;
    bool falling = false;
    bool respawning = false;
    bool nearSkeleton = false;  ///< Without it, the hold bar of their own bubble stays empty.
    bool onElevator = false;

    float bonusMaxSpeed = 0;
    float bonusMinSpeed = 0;
    float bonusDig = 0;
    float bonusDrag = 0;

    Ref<ICanUse> usableInFront;
    Ref<ICanTouch> touchInFront;
    Ref<ICanCarry> carryObject;
    Ref<Collider> carryCollider;
    Ref<ICanDrag> dragObject;
    Ref<SceneObject> dragTransform;

    static void Describe(Description<PlayerBehaviour>& self);

    // Coming and going

    /// Once, before the object is first shown.
    void Initialize(int inputPlayerID);
    void GoToSpawnPoint(Vec3 point);
    void Despawn();
    bool IsMainPlayer() const;
    void CallAnimAction(const std::string& anim) const { OnAnimAction.Raise(anim); }
    Vec3 GetPositionForCamera();

    void EnterElevator();
    void ExitElevator();
    bool NearElevator() const;

    /// A player has at most one for each attach point.
    bool CanGetPowerup(Ref<Powerup> powerup) const;
    bool GainPowerup(Ref<Powerup> powerup);
    void LosePowerup(Ref<Powerup> powerup);
    void LoseAllPowerups();
    bool HasPowerup() const { return !powerups.empty(); }

    // Input

    void OnInputMove(Vec2 moveDir) override;
    void OnInputItem(int /*direction*/) override {}
    /// Input comes back when each freeze has been lifted by the object that set it.
    void SetPlayerControlsActive(bool value, Ref<SceneObject> responsibleForFreeze);
    void SetInputActive(bool value);
    void SetMovementActive(bool value);

    // Movement

    void SetMovementPenalty(float penalty) { movementPenaltyFactor = 1 - penalty; }
    void ClearMovementPenalty() { movementPenaltyFactor = 1; }
    float GetMaxMoveSpeed() const { return playerParameters->maxSpeed + bonusMaxSpeed; }
    float GetMinMoveSpeed() const { return playerParameters->minSpeed + bonusMinSpeed; }
    void ResetMovement();
    /// Local, because riders are saved below the elevator's platform.
    static SaveTransform TransformToSave(const SceneObject& object);
    std::string GetTransformData() const;

    void OnInputDodge() override { DoDodge(); }
    void DoDodge();
    /// Gives control back; the push goes on a little longer.
    void EndDodge();
    bool IsInvincibleFromDodge() const;

    // Digging, using and sweeping

    Sequence OnInputAction() override;
    void OnInputSpecialDown() override;
    /// The hit, on what was in front when the swing began.
    bool DoDig();
    float GetDigPower() const { return playerParameters->digPower + bonusDig; }
    void LookAtDig();
    void SweepObjects();
    /// Another player's brush.
    bool OnUse(Ref<PlayerBehaviour> who) override;
    void SetPickaxeEnabled(bool value);
    void SetBrushEnabled(bool value);
    void SetPlayerDigControls(bool value) { allowDig = value; }
    void SetPlayerSweepControls(bool value) { allowSweep = value; }

    // Carrying and dragging

    Sequence OnInputGrab(float tryTime) override;
    void OnInputRelease() override;
    bool ForceGrab(Ref<ICanCarry> carryComponent);
    /// For the dragged thing to call when it takes a player on, and when it lets one go.
    void OnDragStart(Ref<SceneObject> draggable);
    void OnDragEnd(Ref<SceneObject> draggable);
    void ChangeLockMode(DragLockMode lockMode) const { OnDragLockAction.Raise(lockMode); }
    bool IsDragging() const { return dragObject && dragTransform; }
    /// Scales the mass of what is dragged.
    float DragStrength() const;
    bool HasDragPowerup() const { return GetDragPowerup() > 0; }
    float GetDragPowerup() const;
    void SetPlayerGrabControls(bool value) { allowGrab = value; }

    // Knock-outs

    /// Falling or knocked out. Nothing more can befall such a player.
    bool IsDown() const { return falling || respawning; }
    bool CanFall() const;
    void OnFall() override;
    bool OnCrush() override;
    bool OnDamage(float damageAmount, Ref<SceneObject> damager) override;
    void OnBreak() override;
    /// Only for one who is `respawning`.
    void Respawn();
    void ShowRespawnFX();
    void PlaySpawnFX();
    void SetVisible(bool isVisible);

private:
    enum class DigType { Nothing = -1, Bounce, Hit, Break };

    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnStep() override;

    static bool IsLevelChanging();
    void RefreshPlayer();
    void SetPlayerLightIntensity();
    void UpdateCameraPoint();

    void DetectControllerType();
    void ControllerConnectedEvent(const ControllerNotice& notice);
    void ControllerDisconnectedEvent(const ControllerNotice& notice);
    void PollInputs();
    bool HandleButtons();
    void OnInputStart();
    void LeaveIfIdle();

    bool CanWalk() const { return allowInput && allowMovement && !IsDown(); }
    void CharacterMove();
    void CharacterRotate();
    void GroundCheck();
    void StopBody();
    Sequence DodgeMovement();
    void CancelDodgeRoll();

    template <class T>
    Ref<T> GetObjectInFrontOfMe(LayerMask layers) const;
    template <class T>
    static Ref<T> FirstOf(const std::vector<Ref<SceneObject>>& candidates);
    std::vector<Ref<SceneObject>> ProbeInFront(LayerMask layers) const;
    Ref<ICanUse> GetObjectInFrontUntouchable(LayerMask layers) const;
    std::vector<Ref<ICanSweep>> GetSweepablesInFrontOfMe(LayerMask layers, float checkRadius) const;
    void ScanInFront();

    bool TryDig();
    float SwingLength() const;
    bool TryUse();
    void OnInputSpecialHold();
    void OnInputSpecialUp();
    void SweepAnimate();

    bool TryCarry(Ref<ICanCarry> thing);
    bool TryDrag(Ref<ICanDrag> thing);
    void OnInputGrabHold(bool leftLock, bool rightLock);
    void AttachWithJoint(Ref<SceneObject> attachThis);
    void RemoveAttachedJoint(Ref<SceneObject> draggable);
    Sequence ResetConstraints();
    void CalculateDragParameters();
    void UpdateAudio();
    void StopDragSound();

    bool CanBeHurt() const;
    Sequence HasFallen();
    Sequence WasCrushed(float delay);
    void GetKnockedOut(const std::string& reason);
    void HideOffscreenIndicator();
    void LeaveCamera();
    void JoinCamera();

    bool initialized = false;
    float createdAt = 0;
    std::vector<Ref<SceneObject>> freezers;
    std::vector<Ref<Powerup>> powerups;
    Ref<Elevator> elevator;

    Vec3 lastFramePosition;
    Vec3 myDeltaPosition;
    Vec3 myCameraPosition;
    float leadSpaceInfluence = 0;

    Vec2 lastFaceDirection;
    bool pausePressedInPlay = false;
    bool isTurning = false;
    float movementPenaltyFactor = 1;
    float lastDodgeTime = 0;
    SequenceHandle dodgePush;

    LayerMask interactLayer;
    LayerMask sweepLayer;
    Ref<ICanDig> digCached;
    DigType digType = DigType::Bounce;
    float lastSweep = 0;
    bool stunned = false;

    SequenceHandle grabAssistCoroutine;
    Ref<Rigidbody> attachedRigidbody;
    Ref<SpringJoint> attachJoint;
    SoundInstance dragSound;

    bool awaitingKnockOut = false;  ///< In the delay between a mishap and the hand-over to the manager.
};

/// The first `T` that the rays in front of the player find.
template <class T>
Ref<T> PlayerBehaviour::GetObjectInFrontOfMe(LayerMask layers) const {
    return FirstOf<T>(ProbeInFront(layers));
}

/// The first `T` among what the rays found, the likeliest first.
template <class T>
Ref<T> PlayerBehaviour::FirstOf(const std::vector<Ref<SceneObject>>& candidates) {
    for (const Ref<SceneObject>& candidate : candidates) {
        if (const Ref<T> found = candidate->template Get<T>()) return found;
    }
    return {};
}

}  // namespace Tarnwick
