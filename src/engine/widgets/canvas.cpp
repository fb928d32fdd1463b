/*
 * Maps a canvas's own units to clip space, and window pixels back to those units. A screen canvas
 * depends on the window's size alone, while a world canvas needs a view and is dropped when that
 * view can't show it. Enabling a canvas makes sure that the current world has a painter.
 */
#include "engine/widgets/canvas.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/widgets/canvas_painter.h"
#include "engine/widgets/layout.h"

namespace Engine {
namespace {

/// How far, in its own units, the children of a world canvas are taken to reach beyond it.
constexpr float kOverhang = 500;

}  // namespace

void Canvas::Describe(Description<Canvas>& canvas) {
    canvas.Base<Widget>();
    canvas.Field("space", &Canvas::space);
    canvas.Field("order", &Canvas::order);
    canvas.Field("unit", &Canvas::unit);
    canvas.Field("facesCamera", &Canvas::facesCamera);
    canvas.Field("occluded", &Canvas::occluded);
}

Vec2 Canvas::ScreenSize() {
    const Vec2 window = Graphics().WindowSize();
    // The larger ratio keeps both sides at or above the reference: a window of 1000 by 1000 gives
    // max(1.92, 1.08), so 1920 by 1920.
    return window * std::max(kReferenceSize.x / window.x, kReferenceSize.y / window.y);
}

Mat4 Canvas::ScreenToClip() {
    return Compose({}, {}, Vec3(2.0f / ScreenSize(), 0));
}

std::optional<Mat4> Canvas::ToClip(const View* view) const {
    if (space == Space::Screen) return ScreenToClip();
    if (!view || !view->Shows(Object().GetLayer().Index()) || view->Depth(Position()) <= 0) return std::nullopt;
    const Vec3 scale = Object().WorldScale() * unit;
    // Half the diagonal of `size` is a radius, so the test below holds at any rotation and needn't
    // know which one is used.
    const float reach = (Length(size) / 2 + kOverhang) * std::max(std::abs(scale.x), std::abs(scale.y));
    if (!view->Sees(Bounds::Around(Position(), Vec3(2 * reach)))) return std::nullopt;
    return view->Matrix() * Compose(Position(), facesCamera ? view->Rotation() : Object().Rotation(), scale);
}

std::optional<Vec2> Canvas::PointAt(Vec2 pixel) const {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<View> view = camera ? std::optional(camera->GetView()) : std::nullopt;
    const std::optional<Mat4> toClip = ToClip(view ? &*view : nullptr);
    // Pixels become clip coordinates from -1 to 1: in a window 800 wide, pixel 600 gives 0.5.
    return toClip ? Layout::Unproject(*toClip, pixel / Vec2(Graphics().WindowSize()) * 2.0f - 1.0f) : std::nullopt;
}

void Canvas::OnEnable() {
    CanvasPainter::Engage();
}

}  // namespace Engine

template class Registered<Engine::Canvas>;
