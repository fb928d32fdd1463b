#include "engine/render/view.h"

namespace Engine {

View::View(Vec3 position, Quat rotation, const Mat4& projection, uint32_t layerBits)
    : position(position),
      rotation(rotation),
      forward(rotation * kForward),
      matrix(projection * Compose(Inverse(rotation) * -position, Inverse(rotation), Vec3(1))),
      halfSize(1 / projection[0][0], 1 / projection[1][1]),
      orthographic(projection[3][3] == 1),
      layerBits(layerBits) {
    const Mat4 rows = glm::transpose(matrix);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool View::Sees(const Bounds& bounds) const {
    const Vec3 center = bounds.Center();
    const Vec3 reach = bounds.max - center;
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        return dot(Vec3(plane), center) + plane.w + dot(glm::abs(Vec3(plane)), reach) >= 0;
    });
}

Vec3 View::PointAt(Vec2 viewport, float depth) const {
    const Vec2 offset = (viewport * 2.0f - 1.0f) * halfSize * (orthographic ? 1 : depth);
    return position + rotation * Vec3(offset, depth);
}

}  // namespace Engine
