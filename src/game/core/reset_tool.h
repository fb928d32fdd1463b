#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// For shows: its buttons start the game over for the next visitor, from any scene.
class ResetTool : public Component {
public:
    static void Describe(Description<ResetTool>& self);

    void ResetGame() { Run(Reset()); }
    /// Without the saves.
    void EraseResetGame();
    void Cancel() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Sequence Reset();

    Ref<SceneObject> eventSys;
};

}  // namespace Tarnwick
