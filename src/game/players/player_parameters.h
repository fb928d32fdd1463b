#pragma once

#include "game/core/prelude.h"

namespace Engine {
class AnimatorGraph;
}

namespace Tarnwick {

/// The tuning that all diggers share. Times are game seconds, except the hit, action and recover times of swings and
/// strokes, which are fractions of their clip.
struct PlayerParameters : Resource {
    float joystickDeadZone = 0.1f;
    float specialHoldTime = 1.5f;
    float quitButtonHoldTime = 2;

    float minSpeed = 3;
    float maxSpeed = 5;
    float acceleration = 3;
    float decceleration = 200;
    float rotationSnap = 22.5f;
    float turnSpeed = 10;

    float fallingVelocity = -9.8f;
    float fallAcceleration = -9.8f;  ///< How fast a fall nears `fallingVelocity`; below 0 it is left to gravity.
    float deathDelay = 2;
    int deathCost = 50;
    float groundCheckRadius = 0.2f;
    float groundCheckTolerance = 0.2f;  ///< How far below the feet the ground probe's centre is.
    float killY = -2;

    Asset<AnimatorGraph> animations;  ///< Holds the clips that are named below.
    std::string digAnimNormal;
    std::string digAnimBreak;
    std::string digAnimBounce;
    bool playerLooksAtDig = false;
    float digPower = 1;
    float digNormalHitTime = 0.3f;
    float digNormalRecoverTime = 0.8f;
    float digBreakHitTime = 0.15f;
    float digBreakRecoverTime = 0.5f;
    float digBounceHitTime = 0.15f;
    float digBounceRecoverTime = 0.5f;

    std::string dodgeRoll;
    float dodgePower = 25;  ///< The impulse of a roll's first step.
    float dodgeDuration = 0.75f;
    float dodgeCooldown = 1;
    float dodgeRecoverTime = 0.37f;
    float dodgeInvincibleTime = 0.25f;

    std::string sweepAnimation;
    float sweepRadius = 0.1f;
    float sweepActionTime = 0.2f;
    float sweepRecoverTime = 0.3f;  ///< Also the least number of seconds between two strokes.
    LayerMask sweepableLayers;

    float pushThreshold = 0.8f;
    float pushAngularDrag = 100;
    float pullAngularDrag = 1;
    float fossilRotationDampenX = 0.1f;
    float fossilRotationDampenZ = 5;
    float fossilRotationDampenTween = 3;
    float dragStrength = 0.25f;  ///< Scales the mass of a dragged piece, so less is stronger.
    LayerMask interactLayers;
    float carryHeight = 0.33f;

    float lightIntensity = 0.8f;

    static void Describe(Description<PlayerParameters>& self);
    void CheckContent(std::vector<std::string>& faults) const override;

    /// Seconds; 0 for a clip that `animations` lacks.
    float ClipLength(std::string_view clip) const;
};

}  // namespace Tarnwick
