#pragma once

#include "engine/animation/animator.h"
#include "game/core/prelude.h"

namespace Engine {
class Picture;
}  // namespace Engine

namespace Tarnwick {

/// A question that starts on "no", and on which "yes" has to be held. It reads every player's buttons itself.
class SettingsConfirmation : public Component {
public:
    SceneEvent onYes;
    SceneEvent onNo;
    AnimatorRef myAnimator;  ///< Has the bool "open" and the triggers "yes" and "no".
    Ref<Picture> fillImage;
    float joystickThreshold = 0.3f;
    float yesHoldTime = 1;  ///< Real seconds.

    static void Describe(Description<SettingsConfirmation>& self);

    void Open();
    void Yes() { Answer(onYes); }
    void No() { Answer(onNo); }
    void Close();

private:
    void OnFrame() override;
    void OnDisable() override { Close(); }

    void ReadPlayers();
    void Highlight(bool yes);
    void Answer(const SceneEvent& answer);

    bool isActive = false;
    bool yesSelected = false;
    float yesHoldTimeRecorded = 0;
    double openTime = 0;
};

}  // namespace Tarnwick
