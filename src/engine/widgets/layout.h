#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/widget.h"

// Where the objects of a canvas are. Nothing is stored, so nothing can be stale.
namespace Engine::Layout {

struct Place {
    SceneObject* object;
    const Widget* widget;  ///< Null for an object without one.
    Mat4 toCanvas;         ///< From the middle of its rectangle.
    Vec2 size;

    Rect Area() const { return Rect::Around({}, size); }
    Vec2 Center() const { return toCanvas[3]; }
    /// None while it is scaled to nothing.
    std::optional<Vec2> FromCanvas(Vec2 point) const;
};

Place PlaceOf(SceneObject& object);
/// The place of one of the parent's children, as `PlaceChildren` gives it, without placing the others.
Place PlaceChild(const Place& parent, SceneObject& child);
/// In the order in which they are drawn. Inactive ones have a place too, but take no room in a stack.
std::vector<Place> PlaceChildren(const Place& parent);
/// What the widget's stacked children need, given the sides of `room` that are not 0.
Vec2 StackSize(const Widget& widget, Vec2 room);

/// The upright rectangle round a transformed one.
Rect BoundsOf(Rect area, const Mat4& matrix);
/// The point of the plane z = 0 that the matrix takes to `point`; none if the plane is seen edge on.
std::optional<Vec2> Unproject(const Mat4& matrix, Vec2 point);

}  // namespace Engine::Layout
