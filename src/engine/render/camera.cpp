/*
 * Turns a camera's settings into a view, and converts points between the world, the viewport and
 * the screen. Each conversion builds its view afresh through GetView, so a changed field or window
 * size counts at once. Main chooses the camera for the window, and Snapshot leaves the drawing to
 * the display.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/render/graphics.h"

namespace Engine {
namespace {

// Keeps the projection from dividing by zero when a size is zero or the two planes meet.
constexpr float kLeastExtent = 1e-3f;

}  // namespace

void Camera::Describe(Description<Camera>& camera) {
    camera.Field("fieldOfView", &Camera::fieldOfView);
    camera.Field("orthographic", &Camera::orthographic);
    camera.Field("orthographicSize", &Camera::orthographicSize);
    camera.Field("nearPlane", &Camera::nearPlane);
    camera.Field("farPlane", &Camera::farPlane);
    camera.Field("aspect", &Camera::aspect);
    camera.Field("layers", &Camera::layers);
    camera.Field("background", &Camera::background);
    camera.Field("priority", &Camera::priority);
    camera.Field("profile", &Camera::profile);
}

Ref<Camera> Camera::Main() {
    Ref<Camera> main;
    for (const Ref<Camera>& camera : FindAll<Camera>()) {
        // Only a strictly higher priority takes over, so the first found stays among equals.
        if (camera->IsEnabled() && !camera->target && (!main || camera->priority > main->priority)) main = camera;
    }
    return main;
}

Int2 Camera::PixelSize() const {
    return target ? target->Size() : Graphics().WindowSize();
}

View Camera::GetView(Int2 pictureSize) const {
    // A side of 0 pixels counts as 1, so the division below has a usable result.
    const Vec2 size = glm::max(pictureSize, 1);
    const float shape = std::max(aspect.value_or(size.x / size.y), kLeastExtent);
    const float near = std::max(nearPlane, kLeastExtent);
    // The far plane is kept beyond the near one: near 0.3 and far 0.1 give a far of 0.301.
    const float far = std::max(farPlane, near + kLeastExtent);
    // Size 5 and shape 2 make a picture that reaches 10 units sideways and 5 up and down.
    const Vec2 half = Vec2(shape, 1) * std::max(orthographicSize, kLeastExtent);
    const Mat4 projection = orthographic
                                ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, far)
                                : glm::perspectiveLH_NO(Radians(Clamp(fieldOfView, 1.0f, 179.0f)), shape, near, far);
    return {Position(), Object().Rotation(), projection, layers.Bits()};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const View view = GetView();
    const Vec4 clip = view.Matrix() * Vec4(point, 1);
    // Dividing by w gives -1 to 1 across the picture, which is then mapped to 0 to 1: x = 1 with w
    // = 2 becomes 0.75. A point level with a perspective camera has w = 0 and no place in the
    // picture, so it gets (0, 0).
    return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f, view.Depth(point)};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(PixelSize(), 1);
}

Camera::Ray Camera::ScreenToRay(Vec2 point) const {
    const View view = GetView();
    const Vec2 viewport = point / Vec2(PixelSize());
    const Vec3 origin = view.PointAt(viewport, nearPlane);
    // Two points at the same spot of the picture, one unit apart in depth, give the direction for
    // both kinds of projection.
    return {origin, Normalized(view.PointAt(viewport, nearPlane + 1) - origin)};
}

std::optional<Image> Camera::Snapshot(Int2 size) const {
    const Ref<Display> display = Graphics().GetDisplay();
    return display ? std::optional(display->Snapshot(*this, size)) : std::nullopt;
}

}  // namespace Engine

template class Registered<Engine::Camera>;
