#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/widgets/anchor.h"
#include "engine/widgets/rect.h"

namespace Engine {

class CanvasMesh;

/// A rectangle on a canvas, and the base of all that is drawn there. An object has at most one; an object without one
/// covers its parent. The object's local position, rotation and scale apply on top of the place that these fields give.
/// Lengths are in canvas units.
class Widget : public Component {
public:
    enum class Stretch { None, Width, Height, Both };
    enum class Stack { None, Row, Column };

    /// How a control shows its state on the widget and all below it, without getting in an animator's way.
    struct Emphasis {
        Color tint = kWhite;
        float scale = 1;
    };

    Anchor anchor;                ///< Where in its parent it hangs.
    std::optional<Anchor> pivot;  ///< Its own point that hangs there, and that it turns about. Like the anchor if none.
    Vec2 size;                    ///< A side of 0 fits what it shows or stacks.
    Vec2 minSize;
    Stretch stretch = Stretch::None;  ///< These sides fill the parent, or share what is left of a stack.
    Vec2 margin;                      ///< Kept free round it.

    Stack stack = Stack::None;  ///< Lines its active children up, rightwards or downwards.
    float spacing = 0;
    Vec2 padding;         ///< Between its edge and its text or children.
    bool floats = false;  ///< Takes no place in its parent's stack.
    bool clips = false;   ///< Cuts its children off at its edge.

    Emphasis emphasis;

    static void Describe(Description<Widget>& widget);

    /// As laid out now, before any scaling.
    Vec2 Size() const;
    /// Where its middle is, from the middle of its canvas. An object's world position says nothing on a canvas.
    Vec2 CanvasPosition() const;
    void SetCanvasPosition(Vec2 position);

    /// The size that it takes in a parent with so much room. A side of the room is 0 while it is unknown.
    Vec2 SizeIn(Vec2 room) const;
    bool Stretches(int axis) const;
    /// `area` is its own rectangle, round the origin.
    virtual void Draw(CanvasMesh& /*mesh*/, Rect /*area*/) const {}

    void CheckContent(std::vector<std::string>& faults) const override;

protected:
    /// The size of what it shows, given the sides of `room` that are not 0.
    virtual Vec2 ContentSize(Vec2 /*room*/) const { return {}; }
};

}  // namespace Engine
