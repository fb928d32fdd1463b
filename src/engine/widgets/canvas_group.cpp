/*
 * Combines tints and locks up the chain of parents, and fades alpha step by step in a sequence.
 * One handle holds the running fade, and both setting alpha and starting a fade stop it first, so
 * that two never write alpha at once.
 */
#include "engine/widgets/canvas_group.h"

namespace Engine {

void CanvasGroup::Describe(Description<CanvasGroup>& group) {
    group.Field("alpha", &CanvasGroup::alpha);
    group.Field("tint", &CanvasGroup::tint);
    group.Field("interactable", &CanvasGroup::interactable);
    group.Operation("SetAlpha", &CanvasGroup::SetAlpha);
}

Color CanvasGroup::TintAt(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    return (group ? group->Tint() : kWhite) * (object.Parent() ? TintAt(*object.Parent()) : kWhite);
}

bool CanvasGroup::IsInteractableAt(const SceneObject& object) {
    const Ref<CanvasGroup> group = object.Get<CanvasGroup>();
    // A disabled group locks nothing, and one enabled group that is locked is enough, however high
    // up.
    if (group && group->IsEnabled() && !group->interactable) return false;
    return !object.Parent() || IsInteractableAt(*object.Parent());
}

void CanvasGroup::SetAlpha(float value) {
    fading.Stop();
    alpha = value;
}

void CanvasGroup::FadeTo(float target, float seconds) {
    if (!Object().IsActive()) return SetAlpha(target);
    fading.Stop();
    fading = Run(Fade(target, seconds));
}

Sequence CanvasGroup::Fade(float target, float seconds) {
    const float start = alpha;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time().RealDelta()) {
        alpha = Lerp(start, target, elapsed / seconds);
        co_await NextFrame();
    }
    // The loop ends before it reaches the target, and doesn't run at all when `seconds` is 0, so
    // the exact value is set here.
    alpha = target;
}

}  // namespace Engine

template class Registered<Engine::CanvasGroup>;
