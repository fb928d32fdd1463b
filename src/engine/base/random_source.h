#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/maths.h"

namespace Engine {

/// Seeded random numbers, the same on every machine.
class RandomSource {
public:
    explicit RandomSource(uint64_t seed = 0) : state(seed) {}

    uint64_t Bits();
    /// From 0 up to, but not including, 1.
    float Fraction();
    float Range(float low, float high) { return LerpUnclamped(low, high, Fraction()); }
    /// Both ends included.
    int Between(int low, int high);
    /// An index into a list of `count` entries; 0 for an empty one.
    size_t Index(size_t count) { return count == 0 ? 0 : Bits() % count; }
    bool Chance(float probability) { return Fraction() < probability; }
    Vec2 InsideCircle();
    Vec3 InsideSphere();
    Vec3 OnSphere();
    Quat Rotation();

    /// One entry of the list, or a default value when it is empty.
    template <class T>
    T Pick(const std::vector<T>& list) {
        return list.empty() ? T{} : list[Index(list.size())];
    }

    template <class T>
    void Shuffle(std::vector<T>& list) {
        for (size_t left = list.size(); left > 1; --left) std::swap(list[left - 1], list[Index(left)]);
    }

private:
    uint64_t state;
};

}  // namespace Engine
