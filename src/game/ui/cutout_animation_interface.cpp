/*
 * Plays clips on the cut-out figure of its object and passes the figure's events on to scene
 * events. `PlayAnimation` picks the clip and remembers the scale, then `Play` waits, sets the clip
 * and restores that scale. Disabling stops the figure and arms `needsReinitialization`, so the
 * next play hides it briefly again.
 */
#include "game/ui/cutout_animation_interface.h"

#include "engine/animation/cutout_animation.h"

namespace Tarnwick {

void CutoutAnimationEvent::Describe(Description<CutoutAnimationEvent>& self) {
    self.Field("eventName", &CutoutAnimationEvent::eventName);
    self.Field("onEvent", &CutoutAnimationEvent::onEvent);
}

void CutoutAnimationInterface::Describe(Description<CutoutAnimationInterface>& self) {
    self.Field("playOnCommand", &CutoutAnimationInterface::playOnCommand);
    self.Field("loop", &CutoutAnimationInterface::loop);
    self.Field("cutoutEvents", &CutoutAnimationInterface::cutoutEvents);
    self.Field("unscaledTime", &CutoutAnimationInterface::unscaledTime);
    self.Operation("SetSpeed", &CutoutAnimationInterface::SetSpeed);
    self.Operation("StopAnimation", &CutoutAnimationInterface::StopAnimation);
    self.Operation("PlayAnimation", &CutoutAnimationInterface::PlayAtOnce);
}

void CutoutAnimationInterface::OnEnable() {
    const Ref<CutoutAnimation> cutout = Get<CutoutAnimation>();
    if (!cutout) return;
    cutout->realTime = unscaledTime;
    Listen(cutout->onEvent, &CutoutAnimationInterface::OnCutoutEvent);
}

void CutoutAnimationInterface::OnDisable() {
    needsReinitialization = true;
    StopAnimation();
}

void CutoutAnimationInterface::SetSpeed(float speed) {
    if (const auto cutout = Get<CutoutAnimation>()) cutout->timeScale = speed;
}

void CutoutAnimationInterface::PlayAnimation(const std::string& animationName, float delay) {
    const std::string& clip = animationName.empty() ? playOnCommand : animationName;
    if (clip.empty()) return;
    // Zero is the scale `Play` uses to hide the figure. Storing it, when a second call comes
    // during that wait, would leave the figure invisible.
    if (Object().LocalScale() != Vec3(0)) originalScale = Object().LocalScale();
    Run(Play(clip, delay));
}

// The name is taken by value, because the caller's string may be gone by the time the waits are
// over.
Sequence CutoutAnimationInterface::Play(std::string animationName, float delay) {
    if (delay > 0) co_await RealSeconds(delay);
    // Only the first play after a disable shrinks the figure. Later ones leave the running clip
    // visible until the new one takes over.
    if (std::exchange(needsReinitialization, false)) Object().SetLocalScale(Vec3(0));
    co_await FrameEnd();
    if (const auto cutout = Get<CutoutAnimation>()) cutout->SetAnimation(0, animationName, loop);
    // Restored after the clip is set, so the figure reappears already in its animation.
    Object().SetLocalScale(originalScale);
}

void CutoutAnimationInterface::StopAnimation() {
    if (const auto cutout = Get<CutoutAnimation>()) cutout->ClearTracks();
}

void CutoutAnimationInterface::OnCutoutEvent(const std::string& eventName) {
    for (const CutoutAnimationEvent& relay : cutoutEvents) {
        // There is no early exit, so several entries with the same name are all raised, in list
        // order.
        if (relay.eventName == eventName) relay.onEvent.Raise();
    }
}

}  // namespace Tarnwick

template class Registered<Tarnwick::CutoutAnimationInterface>;
