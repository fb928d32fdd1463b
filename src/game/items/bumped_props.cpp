/*
 * Makes props react to touch. Grass has two drivers that share Bend: the trigger callback leans
 * the children away from the intruder, and the frame callback returns them to the identity
 * rotation once the exit has cleared inTrigger. PropWiggle runs a tilt along a curve as a
 * coroutine, and SoundOnCollide picks out landings by the contact normal.
 */
#include "game/items/bumped_props.h"

#include "engine/audio/sound.h"
#include "engine/physics/collider.h"

namespace Tarnwick {

namespace {

/// The upward part of a contact's normal, above which it is a landing.
constexpr float kLeastLandingSlope = 0.5f;

}  // namespace

void GrassBehaviour::Describe(Description<GrassBehaviour>& self) {
    self.Field("recoverSpeed", &GrassBehaviour::recoverSpeed);
    self.Field("strength", &GrassBehaviour::strength);
}

void GrassBehaviour::OnFrame() {
    // Otherwise this would pull the children back while OnTriggerStay bends them.
    if (inTrigger) return;
    for (int index = 0; index < Object().ChildCount(); ++index) Bend(*Object().Child(index), Quat());
}

void GrassBehaviour::OnTriggerStay(Collider& other) {
    inTrigger = true;
    for (const Ref<SceneObject>& blade : Object().Children()) {
        Bend(*blade, Lerp(Quat(), LookRotation(blade->Position() - other.Position()), strength));
    }
}

void GrassBehaviour::Bend(SceneObject& blade, Quat goal) const {
    // Covers a share of the turn that is left, so the motion slows near the goal: at recoverSpeed
    // 1, a frame of 0.02 seconds covers 2 percent.
    if (blade.Rotation() != goal) blade.SetRotation(Lerp(blade.Rotation(), goal, Time().Delta() * recoverSpeed));
}

void PropWiggle::Describe(Description<PropWiggle>& self) {
    self.Field("animationDuration", &PropWiggle::animationDuration);
    self.Field("animationCurve", &PropWiggle::animationCurve);
}

void PropWiggle::OnStart() {
    Log::Error(Object(), "PropWiggle is in use.");
}

Sequence PropWiggle::Wiggle(Quat towards) {
    // A duration of 0 skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < animationDuration; elapsed += Time().Delta()) {
        Object().SetRotation(Lerp(Quat(), towards, animationCurve.Evaluate(elapsed / animationDuration)));
        // Drops the turn about y, which leaves just the tilt.
        Object().SetLocalEuler(WithY(Object().LocalEuler(), 0));
        co_await NextFrame();
    }
}

void SoundOnCollide::Describe(Description<SoundOnCollide>& self) {
    self.Field("collideSound", &SoundOnCollide::collideSound);
}

void SoundOnCollide::OnContactBegin(const Contact& contact) {
    // A wall's normal has a y near 0 and stays silent; a slope of 45 degrees has about 0.71 and
    // sounds.
    if (contact.normal.y > kLeastLandingSlope) Sound().PlayOneShot(collideSound, Position());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::GrassBehaviour>;
template class Registered<Tarnwick::PropWiggle>;
template class Registered<Tarnwick::SoundOnCollide>;
