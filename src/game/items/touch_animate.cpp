/*
 * Makes props and water react to players, and ignores other colliders. For TouchAnimate, triggers
 * and solid contacts lead to the same Enter and Leave, which drive the animator and the sounds.
 * TouchAnimatePond instead keeps one particle system per player, moves it along while the player
 * is in the trigger and stops it on exit.
 */
#include "game/items/touch_animate.h"

#include "engine/audio/sound.h"
#include "engine/effects/particle_system.h"
#include "engine/physics/collider.h"
#include "game/players/player_of.h"

namespace Tarnwick {

namespace {

constexpr float kRippleHeight = 0.1f;

}  // namespace

void TouchAnimate::Describe(Description<TouchAnimate>& self) {
    self.Field("myAnimator", &TouchAnimate::myAnimator);
    self.Field("myParticles", &TouchAnimate::myParticles);
    self.Field("triggerName", &TouchAnimate::triggerName);
    self.Field("boolName", &TouchAnimate::boolName);
    self.Field("cooldown", &TouchAnimate::cooldown);
    self.Field("onEnterSound", &TouchAnimate::onEnterSound);
    self.Field("onExitSound", &TouchAnimate::onExitSound);
}

void TouchAnimate::OnTriggerExit(Collider& other) {
    // The particles belong to triggers alone; the end of a solid contact does not play them. Leave
    // also returns false when boolName is empty, so they then stay still.
    if (Leave(other) && myParticles) myParticles->Play();
}

void TouchAnimate::OnContactBegin(const Contact& contact) {
    if (contact.other) Enter(*contact.other);
}

void TouchAnimate::OnContactEnd(const Contact& contact) {
    if (contact.other) Leave(*contact.other);
}

void TouchAnimate::Enter(const Collider& other) {
    if (!PlayerOf(other)) return;
    // The cooldown holds back the animator trigger but not the sound or the bool. With a cooldown
    // of 1, an entry at 5 s triggers, one at 5.5 s is only heard and sets the bool, and one after
    // 6 s triggers again.
    if (Time().Now() > lastInteractTime) {
        myAnimator.SetTrigger(triggerName);
        lastInteractTime = Time().Now() + cooldown;
    }
    Sound().PlayOneShot(onEnterSound, Position());
    myAnimator.SetBool(boolName, true);
}

bool TouchAnimate::Leave(const Collider& other) {
    if (boolName.empty() || !PlayerOf(other)) return false;
    myAnimator.SetBool(boolName, false);
    Sound().PlayOneShot(onExitSound, Position());
    return true;
}

void TouchAnimatePond::Describe(Description<TouchAnimatePond>& self) {
    self.Field("myParticles", &TouchAnimatePond::myParticles);
}

// The scene's own particle system serves playerID 0, and copies fill the list up to kMostPlayers,
// so that each player's ripples can start and stop alone.
void TouchAnimatePond::OnStart() {
    allParticles = {myParticles};
    while (std::ssize(allParticles) < kMostPlayers) {
        allParticles.push_back(
            Instantiate(myParticles, {myParticles->Position(), myParticles->Object().Rotation(), &Object()}));
        allParticles.back()->Stop();
    }
}

void TouchAnimatePond::OnTriggerEnter(Collider& other) {
    if (const auto ripples = FollowWithRipples(other)) ripples->Play();
}

void TouchAnimatePond::OnTriggerExit(Collider& other) {
    if (const auto ripples = FollowWithRipples(other)) ripples->Stop();
}

Ref<ParticleSystem> TouchAnimatePond::FollowWithRipples(const Collider& other) {
    const Ref<PlayerBehaviour> player = PlayerOf(other);
    // A playerID outside the list gets no ripples rather than a read past its end.
    if (!player || !HasIndex(allParticles, player->playerID)) return {};
    const Ref<ParticleSystem> ripples = allParticles[player->playerID];
    // The ripples follow the player across the water but keep to a height just above the pond's
    // own, however deep the player's collider is.
    ripples->Object().SetPosition(WithY(other.Position(), Position().y + kRippleHeight));
    return ripples;
}

}  // namespace Tarnwick

template class Registered<Tarnwick::TouchAnimate>;
template class Registered<Tarnwick::TouchAnimatePond>;
