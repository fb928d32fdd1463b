#pragma once

#include "game/core/prelude.h"

namespace Engine {
class Camera;
class Picture;
class TextLabel;
}  // namespace Engine

namespace Tarnwick {

/// An arrow at the screen's edge for a player who is out of view. One who stays there is brought back to the others.
class OffscreenIndicator : public Component {
public:
    Ref<Picture> arrow;  ///< Points up at rest.
    Ref<TextLabel> playerText;
    float sensitivity = 0.05f;  ///< The margin, as a fraction of the screen.
    float offscreenRespawnTime = 3;

    Ref<PlayerBehaviour> myPlayer;
    Ref<Camera> gameCam;
    bool forceHiding = false;

    static void Describe(Description<OffscreenIndicator>& self);
    /// None if the player has none.
    static Ref<OffscreenIndicator> Of(Ref<PlayerBehaviour> player);

    Sequence Hide(bool turnBackOn, float duration);
    void UnHide() { forceHiding = false; }
    bool IsPlayerOnScreen();

private:
    void OnStart() override;
    void OnFrame() override;

    void OnPlayerLeft(Ref<PlayerBehaviour> player);
    void SetShown(bool shown);
    void PointAtPlayer();
    float ArrowAngle() const;

    Vec3 screenCoordinates;  ///< The player's viewport point.
    float offscreenTime = 0;
};

}  // namespace Tarnwick
