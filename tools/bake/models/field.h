#pragma once

#include "bake/models/shape.h"

namespace Bake {

/// Bumps on a surface, in the model's units.
struct Roughness {
    float amount = 0;
    Vec3 size{1};

    float At(Vec3 point) const;
    /// How far a point of a crisp shape is moved.
    Vec3 Shift(Vec3 point) const { return {At(point), At(point + 31.0f), At(point - 57.0f)}; }
};

/// A signed distance in the model's space: one placed shape, or several fields combined in order.
class Field {
public:
    enum class Mode { Add, Cut, Keep, Paint };
    static constexpr int kNoLook = -1;

    struct Sample {
        float distance;
        int look;
    };

    Field() = default;
    /// A cutting shape with `kNoLook` leaves the colour of what it cuts.
    Field(Shape shape, const Mat4& placement, int look);

    /// Rounds the seam over about `blend` units.
    void Combine(Field other, Mode how, float blend);
    void Roughen(Roughness bumps);
    /// Leaves only a skin of that thickness inside the surface.
    void Hollow(float thickness) { skin = thickness; }

    /// Exact within `reach` of the surface. Farther away the distance may be too short.
    Sample At(Vec3 point, float reach) const;
    /// The change of the distance per unit, measured over `step`.
    Vec3 Gradient(Vec3 point, float step) const;

    bool IsEmpty() const { return !distance && operands.empty(); }
    const Bounds& Extent() const { return bounds; }

private:
    Sample Combined(Vec3 point, float reach) const;

    std::function<float(Vec3)> distance;
    Mat4 toShape{1};
    float unit = 1;  ///< The least length in the model of one unit of the shape.
    int look = kNoLook;

    std::vector<Field> operands;
    Mode mode = Mode::Add;
    float seam = 0;

    Roughness roughness;
    float skin = 0;
    Bounds bounds;
};

}  // namespace Bake
