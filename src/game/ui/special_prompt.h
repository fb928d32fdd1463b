#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace Engine {
class Picture;
class SoundEmitter;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

/// The bar that a player fills by holding "Special". Its owner feeds it; one frame without that empties it.
class SpecialPrompt : public Component {
public:
    float fillTime = 1;  ///< Seconds.
    SceneEvent onBarFill;
    AnimatorRef myAnimator;
    Ref<Picture> radialFill;
    Ref<TextLabel> label;
    bool maintainRotation = true;

    float fillProgress = 0;  ///< Seconds held so far.

    static void Describe(Description<SpecialPrompt>& self);

    void Configure(const SceneEvent& newEvent, float newFillTime, const std::string& newText);
    void Show();
    /// Also stops it.
    void Hide();
    /// One frame of holding. This and the next give the progress.
    float FillBar();
    /// At 1 the bar glows, hides and fires.
    float SetBarValue(float value);
    void Stop();
    float GetFillProgress() const;
    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void SetAnimatorSpeed(float speed) { myAnimator.SetSpeed(speed); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void PlayFillSound(float share);

    Ref<SoundEmitter> audioEventEmitter;
    std::string textValue;
    bool filling = false;
    bool initialized = false;
};

}  // namespace Tarnwick
