#pragma once

#include "engine/widgets/rect.h"
#include "game/core/prelude.h"

namespace Engine {
class Canvas;
class Widget;
}  // namespace Engine

namespace Tarnwick {

/// Where a card goes so that all of it shows: inside the safe area of a screen of that size, in the units of a screen
/// canvas about its middle.
struct ScreenPlacement {
    Vec2 card;       ///< How far the card moves.
    float tail = 0;  ///< How far its tail moves back along the card's foot, so that it points where it did.

    /// `tailReach` is how far the tail may stray from the middle of the foot and still be on the card.
    static ScreenPlacement Of(Rect card, Vec2 screen, float tailReach);
};

/// Keeps a prompt's card wholly on the screen, however near the edge its object stands, with the tail still pointing at
/// the object while the card is wide enough. It goes on a bubble's canvas, on a world canvas or inside a screen one,
/// and moves the card within it once the camera has moved.
class StaysOnScreen : public Component {
public:
    Ref<Widget> card;
    Ref<Widget> tail;  ///< Optional. A child of the card, at the middle of its foot.

    /// Whoever moves the canvas late in each frame and places the card after it, so that the card needn't place itself
    /// as well. None for a card that places itself.
    Ref<Component> placer;

    static void Describe(Description<StaysOnScreen>& self);

    /// Once a frame by itself, unless a placer is there to do it; again by whoever moves the canvas later in the same
    /// frame.
    void Place();

private:
    void OnEnable() override;
    void OnOverlay() override;

    /// Screen-canvas units in one unit of the card's canvas, and where the canvas's middle is; none if it is unseen.
    std::optional<std::pair<float, Vec2>> ToScreen() const;
    void Apply(Vec2 cardShift, float tailShift);

    Ref<Canvas> canvas;
    Vec2 cardMoved;
    float tailMoved = 0;
};

}  // namespace Tarnwick
