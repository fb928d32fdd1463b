// The actions during which a figure holds its player still. Each gives control back however it ends.

#include "engine/animation/animator.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/rigidbody.h"
#include "game/players/player_animation.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_manager.h"

namespace Tarnwick {

/// The times are fractions of the clip.
Sequence PlayerAnimation::Perform(std::string trigger, float length, float hitTime, float recoverTime,
                                  std::function<void()> hit) {
    // Control is taken first and given back at the recover point. A clip of 2 seconds with a hit
    // at 0.4 and recovery at 0.7 acts after 0.8 seconds and frees the player after 1.4. The
    // recover fraction must not be below the hit fraction, or the second wait would be negative.
    // Trigger and callback are taken by value, because they must outlive the caller's locals
    // across the waits.
    playerBehaviour->allowMovement = playerBehaviour->allowInput = false;
    // The guard stands before the first wait, so a swing that is stopped early skips its hit but
    // still unlocks the player. It holds its own reference and tests it, since the player may be
    // gone by then.
    const Finally unlock([player = playerBehaviour] {
        if (player) player->allowMovement = player->allowInput = true;
    });
    myAnimator->SetTrigger(trigger);
    co_await Seconds(length * hitTime);
    hit();
    co_await Seconds(length * (recoverTime - hitTime));
}

void PlayerAnimation::BeginSwing() {
    if (playerParameters->playerLooksAtDig) playerBehaviour->LookAtDig();
    // The lock keeps new movement out, and this removes the speed the body already has.
    playerBehaviour->myRigidbody->velocity = {};
}

Sequence PlayerAnimation::PerformDigSuccess(bool breaksTheTile) {
    // This method isn't a coroutine itself: the turn and the stop happen during the call, and the
    // sequence it returns is the one from Perform.
    BeginSwing();
    const PlayerParameters& tuning = *playerParameters;
    const auto hit = [this] { playerBehaviour->DoDig(); };
    if (breaksTheTile) {
        return Perform("digBreak", tuning.ClipLength(tuning.digAnimBreak), tuning.digBreakHitTime,
                       tuning.digBreakRecoverTime, hit);
    }
    return Perform("dig", tuning.ClipLength(tuning.digAnimNormal), tuning.digNormalHitTime, tuning.digNormalRecoverTime,
                   hit);
}

Sequence PlayerAnimation::PerformDigFail() {
    BeginSwing();
    const PlayerParameters& tuning = *playerParameters;
    // A bounce only makes noise and sparks. DoDig isn't called.
    const auto bounce = [this] {
        PlayHere(audioPickaxeBounce);
        if (playerBehaviour->sparkParticles) playerBehaviour->sparkParticles->Play();
    };
    return Perform("digFail", tuning.ClipLength(tuning.digAnimBounce), tuning.digBounceHitTime,
                   tuning.digBounceRecoverTime, bounce);
}

// Unlike a dig, a sweep neither turns the player nor stops the body.
Sequence PlayerAnimation::PerformSweep() {
    const PlayerParameters& tuning = *playerParameters;
    const auto stroke = [this] {
        PlayHere("event:/SFX/Player_SweepNothing");
        PlayerManager::Instance()->SendPlayerSweep(playerBehaviour);
        playerBehaviour->SweepObjects();
    };
    return Perform("sweep", tuning.ClipLength(tuning.sweepAnimation), tuning.sweepActionTime, tuning.sweepRecoverTime,
                   stroke);
}

Sequence PlayerAnimation::DodgeRoll() {
    myAnimator->SetBool("dodgeRoll", true);
    PlayHere(audioDodgeRoll);
    // The cleanup serves both the natural end and a cancelled roll. It captures its own references
    // and not this object, and it skips EndDodge if the player or the body is gone.
    const Finally getUp([animator = AnimatorRef(myAnimator), player = playerBehaviour] {
        animator.SetBool("dodgeRoll", false);
        if (player && player->myRigidbody) player->EndDodge();
    });
    // This time is in seconds and not a fraction of a clip.
    co_await Seconds(playerParameters->dodgeRecoverTime);
}

}  // namespace Tarnwick
