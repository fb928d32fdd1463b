/*
 * Turns named actions from a player's controller into animator parameters, sounds and timed
 * sequences. PlayerBehaviour::Initialize hands over the controller before it activates the figure,
 * and the start then subscribes to its events. Sequence handles keep an action from starting
 * twice, holding state feeds the hand targets in each frame, and movement values follow in the
 * late frame. Without a controller the figure subscribes to nothing and places its hands relative
 * to its own object.
 */
#include "game/players/player_animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/bone_spring.h"
#include "engine/animation/two_hand_ik.h"
#include "engine/audio/sound_emitter.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/core/loader.h"
#include "game/players/player_behaviour.h"
#include "game/players/player_skins.h"

namespace Tarnwick {
namespace {

constexpr float kTimeBetweenFallSounds = 2;
constexpr float kDisconnectedAlpha = 0.5f;
// Springs are switched on above this rate and off below it; at exactly this rate their switch
// stays as it is.
constexpr int kLeastDynamicSpringRate = 30;
// Where the hands hold a load: to each side, in front, and as a share of its height.
constexpr float kGripSide = 0.1f;
constexpr float kGripFront = 0.25f;
constexpr float kGripHeight = 0.25f;

}  // namespace

// The controller and the animator aren't described here, since Initialize and OnCreate fill them
// in.
void PlayerAnimation::Describe(Description<PlayerAnimation>& self) {
    self.Field("myPlayerID", &PlayerAnimation::myPlayerID);
    self.Field("playerParameters", &PlayerAnimation::playerParameters);
    self.Field("playerSkins", &PlayerAnimation::playerSkins);
    self.Field("pickaxe", &PlayerAnimation::pickaxe);
    self.Field("brush", &PlayerAnimation::brush);
    self.Field("feet", &PlayerAnimation::feet);
    self.Field("hands", &PlayerAnimation::hands);
    self.Field("weapon", &PlayerAnimation::weapon);
    self.Field("audioDodgeRoll", &PlayerAnimation::audioDodgeRoll);
    self.Field("audioPickaxeBounce", &PlayerAnimation::audioPickaxeBounce);
    self.Field("audioFall", &PlayerAnimation::audioFall);
    self.Field("audioFallLava", &PlayerAnimation::audioFallLava);
    self.Field("audioDie", &PlayerAnimation::audioDie);
    self.Field("bipedIK", &PlayerAnimation::bipedIK);
    self.Field("boneSprings", &PlayerAnimation::boneSprings);
    self.Operation("SetConnectedTrue", &PlayerAnimation::SetConnectedTrue);
    self.Operation("SetConnectedFalse", &PlayerAnimation::SetConnectedFalse);
    self.Operation("AnimEvent_FootStep", &PlayerAnimation::AnimEvent_FootStep);
}

void PlayerAnimation::OnCreate() {
    myAnimator = Get<Animator>();
    footStepEmitter = Object().Add<SoundEmitter>();
    footStepEmitter->event = "event:/SFX/Player1_Footsteps";
}

void PlayerAnimation::OnStart() {
    // The controller has to be set by now, because the subscriptions are made only here.
    if (!playerBehaviour) return;
    playerBehaviour->OnAnimAction.Subscribe(this, &PlayerAnimation::HandleAnimAction);
    playerBehaviour->OnDragAction.Subscribe(this, &PlayerAnimation::OnDragAction);
}

void PlayerAnimation::OnFrame() {
    if (!bipedIK || !playerParameters) return;
    const SceneObject& carrier = playerBehaviour ? playerBehaviour->Object() : Object();
    bipedIK->left.target = carrier.ToWorld({-kGripSide, currentIKHeight, kGripFront});
    bipedIK->right.target = carrier.ToWorld({kGripSide, currentIKHeight, kGripFront});
    // The targets are kept up to date even with empty hands, and the weight alone decides whether
    // the arms follow them.
    bipedIK->left.weight = bipedIK->right.weight = isHolding ? 1 : 0;
}

void PlayerAnimation::OnLateFrame() {
    if (!playerBehaviour) return;
    // While movement is locked, as during a swing, the parameter keeps its last value.
    if (playerBehaviour->allowMovement) myAnimator->SetFloat("moveSpeed", playerBehaviour->moveSpeed);
    myAnimator->SetFloat("pushpull", playerBehaviour->pushPullAngle);
}

// Names match exactly and an unknown one does nothing. Lasting states come as pairs of start and
// end, which set an animator flag, while momentary actions fire a trigger or run a sequence.
void PlayerAnimation::HandleAnimAction(const std::string& animation) {
    if (animation == "ResetAnimator") {
        ResetAnimator();
    } else if (animation == "Dig" || animation == "DigBreak") {
        // A successful and a failed swing share one handle, so neither can start while the other
        // runs. A request that comes too early is dropped and isn't queued.
        if (!digging.IsRunning()) digging = Run(PerformDigSuccess(animation == "DigBreak"));
    } else if (animation == "DigFail") {
        if (!digging.IsRunning()) digging = Run(PerformDigFail());
    } else if (animation == "Sweep") {
        if (!sweeping.IsRunning()) sweeping = Run(PerformSweep());
    } else if (animation == "Dodge") {
        if (!rolling.IsRunning()) rolling = Run(DodgeRoll());
    } else if (animation == "DodgeCancel") {
        // Stopping the sequence runs its cleanup, which clears the roll pose and ends the dodge on
        // the controller.
        rolling.Stop();
    } else if (animation == "TurnStart" || animation == "TurnEnd") {
        // Both triggers are cleared first, because one that the animator hasn't consumed yet would
        // otherwise fire later and undo the newer turn.
        myAnimator->ResetTrigger("turnStart");
        myAnimator->ResetTrigger("turnEnd");
        myAnimator->SetTrigger(animation == "TurnStart" ? "turnStart" : "turnEnd");
    } else if (animation == "Use" || animation == "Damage") {
        myAnimator->SetTrigger("use");
    } else if (animation == "KnockedOut") {
        PlayHere(audioDie);
        myAnimator->SetBool("dead", true);
    } else if (animation == "FallStart" || animation == "FallEnd") {
        SetFalling(animation == "FallStart");
    } else if (animation == "HoldStart" || animation == "HoldEnd") {
        SetHolding(animation == "HoldStart");
    } else if (animation == "SpecialDynamite" || animation == "SpecialBarrel" || animation == "SpecialSupport") {
        myAnimator->SetTrigger("place");
    }
}

void PlayerAnimation::ResetAnimator() {
    if (!myAnimator->IsActiveAndEnabled()) return;
    // This clears animator flags only. Pending triggers, running sequences and the fields for
    // holding and dragging aren't touched.
    for (const char* pose : {"dragging", "dodgeRoll", "holding", "falling", "dead"}) myAnimator->SetBool(pose, false);
}

void PlayerAnimation::SetFalling(bool value) {
    // The field holds the end of the silence and not the time of the last fall. A fall heard at 10
    // seconds sets it to 12, so one at 11 is silent, though its pose still changes below.
    if (value && Time().Now() > lastFallTime) {
        const Ref<Loader> loader = Loader::Instance();
        // Without a loader the ordinary fall sound is used.
        PlayHere(loader && loader->currentWorldType == World::Lava ? audioFallLava : audioFall);
        lastFallTime = Time().Now() + kTimeBetweenFallSounds;
    }
    myAnimator->SetBool("grounded", !value);
    myAnimator->SetBool("falling", value);
}

void PlayerAnimation::SetHolding(bool value) {
    isHolding = value;
    myAnimator->SetBool("holding", value);
    // The springs rest while the hands are bound to a load.
    SetBoneSpringWeight(value ? 0 : 1);
    if (!value || !playerBehaviour->carryCollider) return;
    const Bounds load = playerBehaviour->carryCollider->WorldBounds();
    currentIKHeight = Lerp(load.min.y, load.max.y, kGripHeight);
}

void PlayerAnimation::OnDragAction(bool changeToDragging, Ref<SceneObject> /*dragObject*/) {
    // The exchange stores the new state and compares it with the old one, so a repeated message
    // changes nothing.
    if (changeToDragging == std::exchange(currentlyDragging, changeToDragging)) return;
    SetBoneSpringWeight(changeToDragging ? 0 : 1);
    myAnimator->SetBool("dragging", changeToDragging);
}

void PlayerAnimation::SetBoneSpringWeight(float weight) {
    for (const Ref<BoneSpring>& spring : boneSprings) {
        if (spring) spring->SetEnabled(weight > 0);
    }
}

void PlayerAnimation::SetBoneSpringUpdateRate(int newRate) {
    for (const Ref<BoneSpring>& spring : boneSprings) {
        if (!spring) continue;
        spring->updateRate = newRate;
        // A rate of 60 switches a spring on and 15 switches it off. SetBoneSpringWeight uses the
        // same switch, so whichever is called last wins.
        if (newRate != kLeastDynamicSpringRate) spring->SetEnabled(newRate > kLeastDynamicSpringRate);
    }
}

void PlayerAnimation::SetPlayerConnected(bool connected) {
    // Inactive children are included, so a part that is hidden now has the right transparency when
    // it appears.
    for (const Ref<MeshRenderer>& renderer : Object().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        renderer->tint.a = connected ? 1 : kDisconnectedAlpha;
    }
}

void PlayerAnimation::AnimEvent_FootStep() {
    // The emitter is added in OnCreate, so no step may be played before that.
    footStepEmitter->Play();
}

void PlayerAnimation::PlayHere(const SoundPath& sound) const {
    Sound().PlayOneShot(sound, Position());
}

}  // namespace Tarnwick

template class Registered<Tarnwick::PlayerAnimation>;
