/*
 * Ties the shared tuning to its text keys and checks part of it. Describe pairs each field with a
 * key; CheckContent looks at the clip names and at two of the numbers, and adds a sentence to the
 * caller's list for each fault. ClipLength does the lookup for that check, and it is public so
 * that a fraction of a clip can also be turned into seconds.
 */
#include "game/players/player_parameters.h"

#include "engine/animation/animator_graph.h"

namespace Tarnwick {

// The compiler checks the member pointers but not the texts, so a renamed member keeps its old key
// until the text is changed by hand.
void PlayerParameters::Describe(Description<PlayerParameters>& self) {
    self.Field("joystickDeadZone", &PlayerParameters::joystickDeadZone);
    self.Field("specialHoldTime", &PlayerParameters::specialHoldTime);
    self.Field("quitButtonHoldTime", &PlayerParameters::quitButtonHoldTime);
    self.Field("minSpeed", &PlayerParameters::minSpeed);
    self.Field("maxSpeed", &PlayerParameters::maxSpeed);
    self.Field("acceleration", &PlayerParameters::acceleration);
    self.Field("decceleration", &PlayerParameters::decceleration);
    self.Field("rotationSnap", &PlayerParameters::rotationSnap);
    self.Field("turnSpeed", &PlayerParameters::turnSpeed);
    self.Field("fallingVelocity", &PlayerParameters::fallingVelocity);
    self.Field("fallAcceleration", &PlayerParameters::fallAcceleration);
    self.Field("deathDelay", &PlayerParameters::deathDelay);
    self.Field("deathCost", &PlayerParameters::deathCost);
    // With the defaults the probe's centre lies 0.2 below the feet and its radius is 0.2, so it
    // reaches from the feet down to 0.4 below them.
    self.Field("groundCheckRadius", &PlayerParameters::groundCheckRadius);
    self.Field("groundCheckTolerance", &PlayerParameters::groundCheckTolerance);
    self.Field("killY", &PlayerParameters::killY);
    self.Field("animations", &PlayerParameters::animations);
    self.Field("digAnimNormal", &PlayerParameters::digAnimNormal);
    self.Field("digAnimBreak", &PlayerParameters::digAnimBreak);
    self.Field("digAnimBounce", &PlayerParameters::digAnimBounce);
    self.Field("playerLooksAtDig", &PlayerParameters::playerLooksAtDig);
    self.Field("digPower", &PlayerParameters::digPower);
    // Fractions of the clip, not seconds: with the defaults 0.3 and 0.8, a clip of 2 seconds hits
    // at 0.6 s and has recovered at 1.6 s.
    self.Field("digNormalHitTime", &PlayerParameters::digNormalHitTime);
    self.Field("digNormalRecoverTime", &PlayerParameters::digNormalRecoverTime);
    self.Field("digBreakHitTime", &PlayerParameters::digBreakHitTime);
    self.Field("digBreakRecoverTime", &PlayerParameters::digBreakRecoverTime);
    self.Field("digBounceHitTime", &PlayerParameters::digBounceHitTime);
    self.Field("digBounceRecoverTime", &PlayerParameters::digBounceRecoverTime);
    self.Field("dodgeRoll", &PlayerParameters::dodgeRoll);
    self.Field("dodgePower", &PlayerParameters::dodgePower);
    self.Field("dodgeDuration", &PlayerParameters::dodgeDuration);
    self.Field("dodgeCooldown", &PlayerParameters::dodgeCooldown);
    self.Field("dodgeRecoverTime", &PlayerParameters::dodgeRecoverTime);
    self.Field("dodgeInvincibleTime", &PlayerParameters::dodgeInvincibleTime);
    self.Field("sweepAnimation", &PlayerParameters::sweepAnimation);
    self.Field("sweepRadius", &PlayerParameters::sweepRadius);
    self.Field("sweepActionTime", &PlayerParameters::sweepActionTime);
    self.Field("sweepRecoverTime", &PlayerParameters::sweepRecoverTime);
    self.Field("sweepableLayers", &PlayerParameters::sweepableLayers);
    self.Field("pushThreshold", &PlayerParameters::pushThreshold);
    self.Field("pushAngularDrag", &PlayerParameters::pushAngularDrag);
    self.Field("pullAngularDrag", &PlayerParameters::pullAngularDrag);
    self.Field("fossilRotationDampenX", &PlayerParameters::fossilRotationDampenX);
    self.Field("fossilRotationDampenZ", &PlayerParameters::fossilRotationDampenZ);
    self.Field("fossilRotationDampenTween", &PlayerParameters::fossilRotationDampenTween);
    self.Field("dragStrength", &PlayerParameters::dragStrength);
    self.Field("interactLayers", &PlayerParameters::interactLayers);
    self.Field("carryHeight", &PlayerParameters::carryHeight);
    self.Field("lightIntensity", &PlayerParameters::lightIntensity);
}

void PlayerParameters::CheckContent(std::vector<std::string>& faults) const {
    for (const std::string& clip : {digAnimNormal, digAnimBreak, digAnimBounce, dodgeRoll, sweepAnimation}) {
        // A length of 0 stands for a missing graph, an unknown name and an empty clip alike, so
        // without `animations` all five names are reported.
        if (ClipLength(clip) <= 0) faults.push_back("The animations have no clip '" + clip + "'.");
    }
    // One message covers both numbers, so it doesn't tell which of them is at fault.
    if (maxSpeed <= 0 || rotationSnap <= 0) faults.push_back("maxSpeed and rotationSnap must be above 0.");
}

// Both lookups may come back null, and either way the result is 0. A time that is a fraction of
// such a clip shrinks to 0 as well.
float PlayerParameters::ClipLength(std::string_view clip) const {
    const Clip* found = animations ? animations->FindClip(clip) : nullptr;
    return found ? found->length : 0;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerParameters>;
