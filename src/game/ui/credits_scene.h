#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Runs the credits: the sticks hurry or hold the roll, and "Action" leads back to the title.
class CreditsScene : public Component {
public:
    Ref<SceneObject> referenceCamera;  ///< What the scene's animation moves.
    Ref<SceneObject> mainCamera;
    bool skipPermitted = false;  ///< Holding "Action" quits before the end.

    static void Describe(Description<CreditsScene>& self);

    /// Only the first call counts.
    void QuitCredits();
    /// The roll has reached its end.
    bool CanQuit() const;

private:
    void OnStart() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    bool quitting = false;
};

}  // namespace Tarnwick
