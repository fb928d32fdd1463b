/*
 * Works out how large a widget is within a given room, and translates between its place on the
 * canvas and its local position. Sizes come from the fields, the parent's room and the content,
 * while finished places are asked of the layout.
 */
#include "engine/widgets/widget.h"

#include "engine/widgets/layout.h"

namespace Engine {

void Widget::Describe(Description<Widget>& widget) {
    widget.Field("anchor", &Widget::anchor);
    widget.Field("pivot", &Widget::pivot);
    widget.Field("size", &Widget::size);
    widget.Field("minSize", &Widget::minSize);
    widget.Field("stretch", &Widget::stretch);
    widget.Field("margin", &Widget::margin);
    widget.Field("stack", &Widget::stack);
    widget.Field("spacing", &Widget::spacing);
    widget.Field("padding", &Widget::padding);
    widget.Field("floats", &Widget::floats);
    widget.Field("clips", &Widget::clips);
}

Vec2 Widget::Size() const {
    return Layout::PlaceOf(Object()).size;
}

Vec2 Widget::CanvasPosition() const {
    return Layout::PlaceOf(Object()).Center();
}

void Widget::SetCanvasPosition(Vec2 position) {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    const Layout::Place around = Layout::PlaceOf(*parent);
    // Both points are brought into the parent's space, and only their difference is added to the
    // local position. That keeps the share that anchor and pivot contribute: from 10 to 25 turns a
    // local 4 into 19. If either can't be converted, nothing moves.
    const std::optional<Vec2> from = around.FromCanvas(Layout::PlaceChild(around, Object()).Center());
    const std::optional<Vec2> to = around.FromCanvas(position);
    if (from && to) Object().SetLocalPosition(Object().LocalPosition() + Vec3(*to - *from, 0));
}

bool Widget::Stretches(int axis) const {
    return stretch == Stretch::Both || stretch == (axis == 0 ? Stretch::Width : Stretch::Height);
}

// A side is settled by stretching, then its own size, then its content; `minSize` has the last
// word. With size (0, 50), padding 5 and content of (70, 40), the inner room is (0, 40) and the
// result (80, 50).
Vec2 Widget::SizeIn(Vec2 room) const {
    Vec2 result = size;
    for (const int axis : {0, 1}) {
        if (Stretches(axis) && room[axis] > 0) result[axis] = room[axis] - 2 * margin[axis];
    }
    if (result.x <= 0 || result.y <= 0) {
        // Clamped because 0 means an unknown side, while a negative one would mean nothing to the
        // content.
        const Vec2 inner = glm::max(result - 2.0f * padding, 0.0f);
        const Vec2 fitted =
            (stack == Stack::None ? ContentSize(inner) : Layout::StackSize(*this, inner)) + 2.0f * padding;
        for (const int axis : {0, 1}) {
            if (result[axis] <= 0) result[axis] = fitted[axis];
        }
    }
    return glm::max(result, minSize);
}

void Widget::CheckContent(std::vector<std::string>& faults) const {
    // With two widgets on one object, the lookup yields the same one for both, so the other
    // reports the fault.
    if (Get<Widget>() != this)
        faults.emplace_back("An object can have only one canvas, label, picture or other widget.");
}

}  // namespace Engine

template class Registered<Engine::Widget>;
