#pragma once

#include "engine/base/maths.h"

namespace Bake {

/// The signed distance to the region where all the components are negative: the corner of a box.
template <glm::length_t N>
float CornerDistance(glm::vec<N, float> beyond) {
    float most = beyond[0];
    for (glm::length_t axis = 1; axis < N; ++axis) most = std::max(most, beyond[axis]);
    return glm::length(glm::max(beyond, 0.0f)) + std::min(most, 0.0f);
}

}  // namespace Bake
