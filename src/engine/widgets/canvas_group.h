#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades, tints or locks everything on its object and below it.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    Color tint = kWhite;
    bool interactable = true;

    static void Describe(Description<CanvasGroup>& group);

    /// What the groups on the object and above it come to together.
    static Color TintAt(const SceneObject& object);
    static bool IsInteractableAt(const SceneObject& object);

    Color Tint() const { return IsEnabled() ? tint * kWhite.WithAlpha(Clamp01(alpha)) : kWhite; }
    void SetAlpha(float value);
    /// In real time, in place of a fade that is running. On an inactive object it is there at once.
    void FadeTo(float target, float seconds);

private:
    Sequence Fade(float target, float seconds);

    SequenceHandle fading;
};

}  // namespace Engine
