/*
 * Blends hashed values at the eight corners of a lattice cell, weighted by a smooth step so that
 * cells join without creases.
 */
#include "bake/formulas/noise.h"

namespace Bake {

using namespace Engine;

float LatticeFraction(glm::ivec3 point) {
    // Unsigned, so that negative coordinates and the products below wrap round without undefined
    // behaviour.
    const glm::uvec3 bits(point);
    uint32_t hash = bits.x * 0x8da6b343u + bits.y * 0xd8163841u + bits.z * 0xcb1ab31fu + 0x9e3779b9u;
    hash = (hash ^ hash >> 16) * 0x7feb352du;
    hash = (hash ^ hash >> 15) * 0x846ca68bu;
    return static_cast<float>(hash >> 8) / (1 << 24);
}

float Noise(Vec3 point, Int2 period) {
    const Vec3 cell = glm::floor(point);
    const Vec3 far = glm::smoothstep(Vec3(0), Vec3(1), point - cell);
    float sum = 0;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::ivec3 offset(corner & 1, corner >> 1 & 1, corner >> 2);
        glm::ivec3 at = glm::ivec3(cell) + offset;
        for (int axis = 0; axis < 2; ++axis) {
            // The remainder can be negative: with a period of 4, -1 becomes (-1 + 4) % 4 = 3.
            if (period[axis] > 0) at[axis] = (at[axis] % period[axis] + period[axis]) % period[axis];
        }
        const Vec3 weight = glm::mix(1.0f - far, far, Vec3(offset));
        sum += LatticeFraction(at) * weight.x * weight.y * weight.z;
    }
    return sum * 2 - 1;
}

}  // namespace Bake
