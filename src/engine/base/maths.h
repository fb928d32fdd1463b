#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x east, y up, z north. Angles are degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Int2 = glm::ivec2;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using Quat = glm::quat;  ///< The identity by default. Its constructor takes w first.

inline constexpr float kPi = std::numbers::pi_v<float>;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

using glm::cross;
using glm::dot;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180.0f);
}
constexpr float Degrees(float radians) {
    return radians * (180.0f / kPi);
}

/// Unlike std::clamp, this is defined for crossed limits and turns a NaN into `low`.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value > high ? high : value >= low ? value : low;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

/// Halves go to the even neighbour.
inline float Round(float value) {
    return std::nearbyint(value);
}
/// Drops the fraction. Saturates instead of overflowing; a NaN gives 0.
int TruncateToInt(double value);
inline int SaturatingAdd(int a, int b) {
    return TruncateToInt(double{1} * a + b);
}
inline int RoundToInt(float value) {
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value) {
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value) {
    return TruncateToInt(std::ceil(value));
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float factor) {
    return from + (to - from) * factor;
}
template <class T>
T Lerp(const T& from, const T& to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}
inline float Lerp(float from, float to, float factor) {
    return LerpUnclamped(from, to, Clamp01(factor));
}
/// Component-wise by the shorter way, normalised.
Quat Lerp(Quat from, Quat to, float factor);
Quat Slerp(Quat from, Quat to, float factor);
/// Where `value` lies between the two, from 0 to 1.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float factor);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shorter turn from one angle to the other, from -180 to 180.
float DeltaAngle(float from, float to);

template <glm::length_t N>
float Length(glm::vec<N, float> vector) {
    return glm::length(vector);
}
template <glm::length_t N>
float Distance(glm::vec<N, float> a, glm::vec<N, float> b) {
    return glm::distance(a, b);
}
/// A vector too short to have a direction gives zero.
template <glm::length_t N>
glm::vec<N, float> Normalized(glm::vec<N, float> vector) {
    const float length = Length(vector);
    return length > 1e-5f ? vector / length : glm::vec<N, float>(0);
}
template <glm::length_t N>
glm::vec<N, float> ClampLength(glm::vec<N, float> vector, float maxLength) {
    return Length(vector) > maxLength ? Normalized(vector) * maxLength : vector;
}
inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
bool IsFinite(Vec3 vector);
bool IsFinite(Quat rotation);

/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler({x, y, z});
}
/// Each angle is in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation whose +z is `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) {
    return glm::conjugate(rotation);
}
float Angle(Quat a, Quat b);
float Angle(Vec3 a, Vec3 b);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// An axis-aligned box.
struct Bounds {
    Vec3 min;
    Vec3 max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
    void Include(Vec3 point) { *this = {glm::min(min, point), glm::max(max, point)}; }
    /// The smallest box around this one after the transformation.
    Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Engine
