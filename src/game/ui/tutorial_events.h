#pragma once

#include "game/core/prelude.h"

namespace Tarnwick {

/// Tells a scene on its first frame whether the game is a new one.
class TutorialEvents : public Component {
public:
    SceneEvent onNewGame;
    SceneEvent onNotNewGame;

    static void Describe(Description<TutorialEvents>& self);

    void DestroySelf() { Object().Destroy(); }

private:
    void OnStart() override;
};

}  // namespace Tarnwick
