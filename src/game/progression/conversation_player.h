#pragma once

#include "engine/animation/animator.h"
#include "game/core/singleton.h"
#include "game/progression/dialog_content.h"

namespace Engine {
class TextLabel;
class Widget;
}  // namespace Engine

namespace Tarnwick {

/// The game's one speech bubble. It types a row out, over whoever says it.
class ConversationPlayer : public Singleton<ConversationPlayer> {
public:
    Ref<Widget> anchorGroup;  ///< The tip of the tail.
    Ref<SceneObject> mainObject;
    Ref<TextLabel> dialogText;
    Ref<Widget> nextPrompt;
    Ref<Widget> nextPromptAnchor;
    Vec3 worldPosOffset;
    Vec2 screenMargin;  ///< Canvas units that stay between the text and the edge of the screen.
    AnimatorRef animator;
    Asset<AnimatorGraph> defaultAnimatorController;
    float revealRate = 0.01f;  ///< These three are the seconds that follow a character.
    float revealRatePunctuation = 0.1f;
    float revealRateQuestion = 0.3f;
    int audioLetterModulo = 3;  ///< Characters to a blip.

    bool isPlaying = false;
    DialogRow currentRow;

    static void Describe(Description<ConversationPlayer>& self);

    void SetDialogText(const DialogRow& givenRow, Ref<SceneObject> source);
    void RevealTextFast();
    bool DonePlayingText() const { return offCooldown; }
    void HideVisuals();
    void ShowNextAnim();
    /// The default skin for none.
    void SetNewAnimator(Asset<AnimatorGraph> overrideController);
    void SetDefaultAnimator() { SetNewAnimator({}); }

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Sequence Typewriter();
    float PauseAfter(char32_t character) const;
    void SetComplete(bool complete);
    Vec2 KeptOnScreen(Vec2 tip) const;

    Ref<SceneObject> anchorDialogTo;
    bool offCooldown = true;
    SequenceHandle typing;
};

}  // namespace Tarnwick
