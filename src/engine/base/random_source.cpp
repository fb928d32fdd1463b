/*
 * Derives every kind of random value from one 64-bit state, so the seed and the order of calls
 * decide all results.
 */
#include "engine/base/random_source.h"

namespace Engine {
namespace {

template <glm::length_t N>
glm::vec<N, float> InsideBall(RandomSource& random) {
    glm::vec<N, float> point;
    do {
        for (glm::length_t axis = 0; axis < N; ++axis) point[axis] = random.Range(-1, 1);
    } while (Length(point) > 1 || Length(point) < 1e-3f);
    return point;
}

}  // namespace

// SplitMix64.
uint64_t RandomSource::Bits() {
    uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Fraction() {
    // Keeps the top 24 bits, which a float holds exactly, so the result cannot round up to 1.
    return static_cast<float>(Bits() >> 40) * 0x1p-24f;
}

int RandomSource::Between(int low, int high) {
    if (high <= low) return low;
    // Computed in 64 bits, because the full range of int has 2^32 values.
    return static_cast<int>(low + static_cast<int64_t>(Index(int64_t{high} - low + 1)));
}

Vec2 RandomSource::InsideCircle() {
    return InsideBall<2>(*this);
}

Vec3 RandomSource::InsideSphere() {
    return InsideBall<3>(*this);
}

Vec3 RandomSource::OnSphere() {
    return Normalized(InsideSphere());
}

Quat RandomSource::Rotation() {
    const Vec4 point = Normalized(InsideBall<4>(*this));
    return {point.w, point.x, point.y, point.z};
}

}  // namespace Engine
