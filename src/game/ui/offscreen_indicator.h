#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Camera;
}

namespace Tarnwick {

/// An arrow at the screen's edge for a player who is out of view. One who stays there is brought back to the others.
class OffscreenIndicator : public Component {
public:
    Ref<PlayerBehaviour> myPlayer;
    Ref<Camera> gameCam;
    float sensitivity = 0.05f;  ///< The margin, as a fraction of the screen.
    float offscreenRespawnTime = 3;
    bool forceHiding = false;

    static void Describe(Description<OffscreenIndicator>& self);

    Sequence Hide(bool turnBackOn, float duration);
    void UnHide() { forceHiding = false; }
    bool IsPlayerOnScreen();
};

}  // namespace Tarnwick
