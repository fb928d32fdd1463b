#pragma once

#include "game/core/prelude.h"

namespace Engine {
class CutoutAnimation;
}  // namespace Engine

namespace Tarnwick {

/// What is called when a cut-out figure's clip reaches the event of that name.
struct CutoutAnimationEvent {
    std::string eventName;
    SceneEvent onEvent;

    static void Describe(Description<CutoutAnimationEvent>& self);
};

/// Lets a scene play the clips of the cut-out figure on its object, and answer their events.
class CutoutAnimationInterface : public Component {
public:
    std::string playOnCommand;
    bool loop = false;
    std::vector<CutoutAnimationEvent> cutoutEvents;
    bool unscaledTime = false;

    static void Describe(Description<CutoutAnimationInterface>& self);

    void SetSpeed(float speed);
    /// Starts at the end of the frame, after a delay in real seconds. With no name it plays `playOnCommand`.
    void PlayAnimation(const std::string& animationName = "", float delay = 0);
    void StopAnimation();

private:
    void OnEnable() override;
    void OnDisable() override;

    void PlayAtOnce(const std::string& animationName) { PlayAnimation(animationName); }
    Sequence Play(std::string animationName, float delay);
    void OnCutoutEvent(const std::string& eventName);

    Vec3 originalScale{1};
    bool needsReinitialization = true;  ///< The rest pose must not show in the frame before the clip starts.
};

}  // namespace Tarnwick
