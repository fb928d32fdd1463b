/*
 * Evaluates signed distances, negative inside, for placed shapes and for ordered combinations of
 * them. A query first tests the bounds, then asks the one shape or, recursively, the operands;
 * roughness and hollowing change the result last. Combining and roughening have to keep the bounds
 * around the surface, since a point farther than `reach` from them gets only its distance to the
 * box.
 */
#include "bake/models/field.h"

#include "bake/formulas/noise.h"

namespace Bake {
namespace {

float SmoothMin(float a, float b, float blend) {
    // Only distances less than `blend` apart are rounded: 0 and 0 with a blend of 0.4 give -0.1. A
    // blend of 0 never reaches the division.
    const float overlap = blend - std::abs(a - b);
    return std::min(a, b) - (overlap > 0 ? overlap * overlap / (4 * blend) : 0);
}

Bounds Grown(const Bounds& bounds, float margin) {
    return {bounds.min - margin, bounds.max + margin};
}

}  // namespace

float Roughness::At(Vec3 point) const {
    const Vec3 scaled = point / size;
    return amount * (0.75f * Noise(scaled) + 0.25f * Noise(scaled * 2.3f + 17.0f));
}

Field::Field(Shape shape, const Mat4& placement, int look)
    : distance(std::move(shape.distance)),
      toShape(glm::inverse(placement)),
      unit(std::min({Length(placement[0]), Length(placement[1]), Length(placement[2])})),
      look(look),
      bounds(shape.bounds.Transformed(placement)) {}

void Field::Combine(Field other, Mode how, float blend) {
    // A tool that comes before anything solid has nothing to act on and is dropped.
    if (other.IsEmpty() || (IsEmpty() && how != Mode::Add)) return;
    if (IsEmpty()) {
        bounds = other.bounds;
    } else if (how == Mode::Add) {
        const Bounds swollen = Grown(other.bounds, blend / 2);
        bounds.Include(swollen.min);
        bounds.Include(swollen.max);
    } else if (how == Mode::Keep) {
        bounds.min = glm::max(bounds.min, other.bounds.min);
        // Keeps the box from turning inside out when the two don't overlap.
        bounds.max = glm::max(bounds.min, glm::min(bounds.max, other.bounds.max));
    }
    other.mode = how;
    other.seam = how == Mode::Paint ? 0 : blend;
    operands.push_back(std::move(other));
}

void Field::Roughen(Roughness bumps) {
    roughness = bumps;
    bounds = Grown(bounds, std::abs(bumps.amount));
}

Field::Sample Field::At(Vec3 point, float reach) const {
    const Vec3 outside = point - glm::clamp(point, bounds.min, bounds.max);
    if (dot(outside, outside) > reach * reach) return {Length(outside), look};

    Sample sample = distance ? Sample{distance(toShape * Vec4(point, 1)) * unit, look}
                             : Combined(point, reach + std::abs(roughness.amount) + skin);
    if (roughness.amount != 0) sample.distance += roughness.At(point);
    // With a skin of 0.1 a depth of 0.05 stays solid, while a depth of 0.3 gives max(-0.3, 0.2),
    // which is outside.
    if (skin > 0) sample.distance = std::max(sample.distance, -sample.distance - skin);
    return sample;
}

Field::Sample Field::Combined(Vec3 point, float reach) const {
    float widestSeam = 0;
    for (const Field& operand : operands) widestSeam = std::max(widestSeam, operand.seam);

    Sample sum{1e6f, kNoLook};
    for (const Field& operand : operands) {
        // Seams mix distances that lie apart, so operands must be exact somewhat beyond `reach`.
        // For paint only the sign counts.
        const Sample own = operand.At(point, operand.mode == Mode::Paint ? 0 : reach + widestSeam * 1.5f);
        bool shows = false;
        if (operand.mode == Mode::Paint) {
            shows = own.distance < 0;
        } else if (operand.mode == Mode::Add) {
            shows = own.distance < sum.distance;
            sum.distance = SmoothMin(sum.distance, own.distance, operand.seam);
        } else {
            const float limit = operand.mode == Mode::Cut ? -own.distance : own.distance;
            shows = limit > sum.distance;
            // A smooth maximum, made by negating both sides: without a seam, -0.3 cut by a tool at
            // -0.1 becomes 0.1.
            sum.distance = -SmoothMin(-sum.distance, -limit, operand.seam);
        }
        if (shows && own.look != kNoLook) sum.look = own.look;
    }
    return sum;
}

Vec3 Field::Gradient(Vec3 point, float step) const {
    Vec3 sum;
    // The four directions sum to zero, which cancels the distance they share. Each axis collects
    // four steps of change, hence the divisor.
    for (const Vec3& way : {Vec3(1, -1, -1), Vec3(-1, -1, 1), Vec3(-1, 1, -1), Vec3(1, 1, 1)}) {
        sum += way * At(point + way * step, step * 12).distance;
    }
    return sum / (4 * step);
}

}  // namespace Bake
