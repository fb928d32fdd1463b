/*
 * Implements the scalar, vector and rotation helpers whose edge cases need care. Most of them lean
 * on the clamping, wrapping and normalising helpers, so that equal ends, zero vectors and opposite
 * directions give a defined result. Public angles are degrees and are turned into radians only
 * around the trigonometry.
 */
#include "engine/base/maths.h"

#include <limits>

namespace Engine {

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // The clamp comes before the cast, because casting a double outside the range of int is
    // undefined.
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

Quat Lerp(Quat from, Quat to, float factor) {
    // A quaternion and its negative are the same rotation; flipping the one with a negative dot
    // product takes the shorter way.
    return glm::normalize(LerpUnclamped(from, dot(from, to) < 0 ? -to : to, Clamp01(factor)));
}

Quat Slerp(Quat from, Quat to, float factor) {
    return glm::normalize(glm::slerp(from, to, Clamp01(factor)));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float factor) {
    const float t = Clamp01(factor);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    // Returning `to` itself for the last step avoids overshooting and lets callers compare for
    // arrival.
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value such as -1e-9 with length 360 rounds up to 360 itself, and a length of
    // 0 gives NaN; both become 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20. An exact half turn stays 180.
    return turn > 180 ? turn - 360 : turn;
}

bool IsFinite(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

bool IsFinite(Quat rotation) {
    return std::isfinite(dot(rotation, rotation));
}

// The axes are units already, so they go straight to the turns: an animated bone asks for this every frame.
Quat FromEuler(Vec3 degrees) {
    // The rightmost factor acts first.
    return glm::angleAxis(Radians(degrees.y), kUp) * glm::angleAxis(Radians(degrees.x), kRight) *
           glm::angleAxis(Radians(degrees.z), kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // The horizontal length of the turned forward axis; near 0 it leaves yaw nothing to be read
    // from.
    const double level = std::hypot(m[2].x, m[2].z);
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    const bool vertical = level < 1e-4;
    const glm::dvec3 radians{std::atan2(-m[2].y, level),
                             vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z),
                             vertical ? 0 : std::atan2(m[0].y, m[1].y)};
    // Without the cut-off, a rounding error just below 0 would wrap to almost 360.
    const auto wrap = [](float angle) { return std::abs(angle) < 1e-4f ? 0 : Repeat(angle, 360); };
    const Vec3 degrees(glm::degrees(radians));
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    const Vec3 x = Normalized(cross(up, z));
    // No sideways axis exists if `forward` is zero or parallel to `up`.
    if (x == Vec3(0)) return FromToRotation(kForward, z);
    return glm::normalize(glm::quat_cast(Mat3(x, cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    // For opposite directions the sum below is nearly zero and has no axis, so any perpendicular
    // one serves for the half turn.
    if (dot(a, b) < -0.999999f) return AngleAxis(180, cross(a, std::abs(a.x) < 0.9f ? kRight : kUp));
    // One plus the cosine, with the sine along the axis, is a multiple of the half-angle
    // quaternion; normalising does the rest.
    return glm::normalize(Quat(1 + dot(a, b), cross(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // The absolute w measures the shorter turn, so the result is at most 180.
    return Degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float Angle(Vec3 a, Vec3 b) {
    return Degrees(std::atan2(Length(cross(a, b)), dot(a, b)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute columns add up how far each edge reaches along each axis: a square of side 2 turned
    // by 45 degrees becomes 2.83 wide.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return Around(Vec3(matrix * Vec4(Center(), 1)), reach * Size());
}

}  // namespace Engine
