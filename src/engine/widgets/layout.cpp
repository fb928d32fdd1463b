/*
 * Computes where the objects of a canvas lie, each as a size and a matrix from the middle of its
 * rectangle. PlaceOf climbs to the nearest canvas or the root and comes back down through
 * PlaceChild, while PlaceChildren places one whole level. Both hand PlaceIn a room for the child:
 * a slot in a stack, the parent's whole area if the widget floats, or else the area within the
 * padding. The two must choose the same room for the same child, or drawing and lookup would
 * disagree.
 */
#include "engine/widgets/layout.h"

#include "engine/widgets/canvas.h"

namespace Engine::Layout {
namespace {

int AxisOf(const Widget& stack) {
    return stack.stack == Widget::Stack::Row ? 0 : 1;
}

// Sizes and slots are matched to this list by index, so its order must stay that of the children.
std::vector<const Widget*> StackedIn(const Widget& stack) {
    std::vector<const Widget*> stacked;
    for (const Ref<SceneObject>& child : stack.Object().Children()) {
        const Ref<Widget> widget = child->Get<Widget>();
        if (widget && child->IsActiveSelf() && !widget->floats) stacked.push_back(widget.Get());
    }
    return stacked;
}

/// The room that each takes with its margin. Those that stretch along the stack share what the others leave of `room`.
std::vector<Vec2> SlotSizes(const Widget& stack, const std::vector<const Widget*>& stacked, Vec2 room) {
    const int along = AxisOf(stack);
    // A room of 0 along the stack means that it isn't known. Nothing can be shared then, and those
    // that stretch are measured like the others.
    const auto shares = [&](const Widget* each) { return each->Stretches(along) && room[along] > 0; };
    const auto sharers = static_cast<float>(std::ranges::count_if(stacked, shares));
    std::vector<Vec2> sizes(stacked.size());
    // The loop takes one spacing per child, but there is one gap fewer, so one is added
    // beforehand. With room 100, spacing 10, a fixed child of 30 and two sharers, 110 - 40 - 10 -
    // 10 leaves 50, so 25 each.
    float left = room[along] + stack.spacing;
    for (size_t i = 0; i < stacked.size(); ++i) {
        if (!shares(stacked[i])) sizes[i] = stacked[i]->SizeIn(room) + 2.0f * stacked[i]->margin;
        left -= sizes[i][along] + stack.spacing;
    }
    for (size_t i = 0; i < stacked.size(); ++i) {
        if (!shares(stacked[i])) continue;
        Vec2 share = room;
        share[along] = std::max(left / sharers, 0.0f);
        sizes[i] = stacked[i]->SizeIn(share) + 2.0f * stacked[i]->margin;
    }
    return sizes;
}

Vec2 TotalOf(const Widget& stack, const std::vector<Vec2>& sizes) {
    // Without children, the negative spacing that the sum starts from would remain as the size.
    if (sizes.empty()) return {};
    const int along = AxisOf(stack);
    Vec2 total;
    // Makes up for the spacing added after the last child: 30 and 20 with spacing 10 give -10 + 40
    // + 30 = 60.
    total[along] = -stack.spacing;
    for (const Vec2& size : sizes) {
        total[along] += size[along] + stack.spacing;
        total[1 - along] = std::max(total[1 - along], size[1 - along]);
    }
    return total;
}

/// Side by side, and together in the middle of `inner`.
std::vector<Rect> Slots(const Widget& stack, const std::vector<const Widget*>& stacked, Rect inner) {
    const std::vector<Vec2> sizes = SlotSizes(stack, stacked, inner.Size());
    const int along = AxisOf(stack);
    // A row runs to the right and a column downwards, as y points up.
    const float onwards = along == 0 ? 1 : -1;
    // A row with a total of 60 starts at -30, so slots of 30 and 20 with spacing 10 have their
    // middles at -15 and 20.
    float reached = -TotalOf(stack, sizes)[along] / 2;
    std::vector<Rect> slots;
    for (const Vec2& size : sizes) {
        Vec2 center = inner.Center();
        Vec2 room = inner.Size();
        center[along] += (reached + size[along] / 2) * onwards;
        room[along] = size[along];
        slots.push_back(Rect::Around(center, room));
        reached += size[along] + stack.spacing;
    }
    return slots;
}

Rect InnerOf(const Place& parent) {
    return parent.Area().Grown(parent.widget ? -parent.widget->padding : Vec2());
}

// Lays the widget's pivot on a hook in the room. In a room 200 wide, a widget 50 wide with its
// anchor at the right, margin 10 and no pivot of its own has its hook at 90 and its pivot at 25,
// so its middle is at 65 and its right edge 10 short of the room's.
Place PlaceIn(const Place& parent, SceneObject& object, const Widget* widget, Rect room) {
    Vec2 size = room.Size();
    Vec2 hook = room.Center();
    Vec2 pivot;
    Vec3 scale = object.LocalScale();
    if (widget) {
        size = widget->SizeIn(room.Size());
        const Anchor own = widget->pivot.value_or(widget->anchor);
        pivot = own.In(size);
        hook += widget->anchor.In(room.Size() - 2.0f * widget->margin);
        for (const int axis : {0, 1}) {
            // Along a stretched axis this cancels the pivot, so the widget is centred whatever its
            // anchor; the pivot still counts for turning and scaling.
            if (widget->Stretches(axis)) hook[axis] = room.Center()[axis] + pivot[axis];
        }
        // Emphasis goes into the matrix and not into `size`, so the slots of the siblings don't
        // move.
        scale *= widget->emphasis.scale;
    }
    const Mat4 aboutPivot = Compose(object.LocalPosition() + Vec3(hook, 0), object.LocalRotation(), scale);
    // The last step goes from the pivot back to the middle, which is where a place's own
    // coordinates begin.
    return {&object, widget, parent.toCanvas * glm::translate(aboutPivot, Vec3(-pivot, 0)), size};
}

}  // namespace

std::optional<Vec2> Place::FromCanvas(Vec2 point) const {
    return Unproject(toCanvas, point);
}

Place PlaceOf(SceneObject& object) {
    const Ref<Widget> widget = object.Get<Widget>();
    // A canvas begins its own space, so the climb ends here and nothing above it counts.
    if (const Ref<Canvas> canvas = widget.As<Canvas>()) return {&object, widget.Get(), Mat4(1), canvas->Size()};
    if (!object.Parent()) return {&object, widget.Get(), Mat4(1), widget ? widget->SizeIn({}) : Vec2()};
    return PlaceChild(PlaceOf(*object.Parent()), object);
}

// Only a stack makes a child's room depend on its siblings, and then only on those stacked with it.
Place PlaceChild(const Place& parent, SceneObject& child) {
    const Rect inner = InnerOf(parent);
    const Widget* const widget = child.Get<Widget>().Get();
    if (widget && widget->floats) return PlaceIn(parent, child, widget, parent.Area());
    if (widget && child.IsActiveSelf() && parent.widget && parent.widget->stack != Widget::Stack::None) {
        const std::vector<const Widget*> stacked = StackedIn(*parent.widget);
        const std::vector<Rect> slots = Slots(*parent.widget, stacked, inner);
        // The tests above match those in StackedIn, so the widget is in the list and the index is
        // valid. They have to change together.
        return PlaceIn(parent, child, widget, slots[IndexOf(stacked, widget)]);
    }
    return PlaceIn(parent, child, widget, inner);
}

std::vector<Place> PlaceChildren(const Place& parent) {
    const Rect inner = InnerOf(parent);
    std::vector<const Widget*> stacked;
    std::vector<Rect> slots;
    if (parent.widget && parent.widget->stack != Widget::Stack::None) {
        stacked = StackedIn(*parent.widget);
        slots = Slots(*parent.widget, stacked, inner);
    }

    std::vector<Place> places;
    for (const Ref<SceneObject>& child : parent.object->Children()) {
        const Widget* const widget = child->Get<Widget>().Get();
        // The list holds no null, so a child without a widget gets no slot and falls through to
        // `inner`.
        const int slot = IndexOf(stacked, widget);
        const Rect room = slot >= 0 ? slots[slot] : widget && widget->floats ? parent.Area() : inner;
        places.push_back(PlaceIn(parent, *child, widget, room));
    }
    return places;
}

Vec2 StackSize(const Widget& widget, Vec2 room) {
    return TotalOf(widget, SlotSizes(widget, StackedIn(widget), room));
}

Rect BoundsOf(Rect area, const Mat4& matrix) {
    // Inside out at first, so that the first corner replaces both ends.
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec4 point = matrix * Vec4(area.At(corner), 0, 1);
        bounds = {glm::min(bounds.min, Vec2(point) / point.w), glm::max(bounds.max, Vec2(point) / point.w)};
    }
    return bounds;
}

std::optional<Vec2> Unproject(const Mat4& matrix, Vec2 point) {
    // With z = 0 the third column adds nothing, and the resulting z isn't needed. What remains is
    // a 3 by 3 matrix, which can be inverted.
    const auto withoutZ = [&](int column) { return Vec3(matrix[column].x, matrix[column].y, matrix[column].w); };
    const Vec3 found = glm::inverse(Mat3(withoutZ(0), withoutZ(1), withoutZ(3))) * Vec3(point, 1);
    // `found` is the point divided by its w, so its z is 1 / w: dividing by it gives the point,
    // and a positive one lies in front of the eye. A matrix without an inverse gives values that
    // aren't finite.
    return IsFinite(found) && found.z > 0 ? std::optional(Vec2(found) / found.z) : std::nullopt;
}

}  // namespace Engine::Layout
