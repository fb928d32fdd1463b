/*
 * Makes triangles and keeps two signs of their outside in step: the order of a face's corners and
 * the normals stored in them. Stitch builds flat faces through AddTriangle, FaceOutwards and
 * Transform change order and normals together, and SmoothNormals blends the normals it finds,
 * which Recrease first sets flat again.
 */
#include "bake/models/surface.h"

#include <map>

namespace Bake {

Vec3 Face::AreaNormal() const {
    return cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

Vec3 DirectionOf(Vec3 vector) {
    const float length = Length(vector);
    return length > 0 ? vector / length : kUp;
}

void AddTriangle(Surface& surface, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float kNoArea = 1e-8f;
    const Vec3 areaNormal = cross(b - a, c - a);
    // Rows may meet in one point, as at a tip; the empty triangles there have no direction and are
    // dropped.
    if (Length(areaNormal) < kNoArea) return;
    const Vec3 normal = DirectionOf(areaNormal);
    surface.push_back({{{{a, normal}, {b, normal}, {c, normal}}}});
}

Surface Stitch(const PointRows& rows, bool rowsAreRings) {
    Surface surface;
    for (size_t row = 1; row < rows.size(); ++row) {
        const auto &near = rows[row - 1], &far = rows[row];
        for (size_t i = 0; i + (rowsAreRings ? 0 : 1) < near.size(); ++i) {
            const size_t next = (i + 1) % near.size();
            AddTriangle(surface, near[i], far[i], far[next]);
            AddTriangle(surface, near[i], far[next], near[next]);
        }
    }
    return surface;
}

void FaceOutwards(Surface& surface) {
    float volume = 0;
    // For a closed surface this adds up to six times the enclosed volume, negative if the faces
    // look inwards.
    for (const Face& face : surface) volume += dot(face.Center(), face.AreaNormal());
    if (volume >= 0) return;
    for (Face& face : surface) {
        face.Flip();
        for (Corner& corner : face.corners) corner.normal = -corner.normal;
    }
}

void Transform(Surface& surface, const Mat4& matrix) {
    // The inverse transpose keeps normals at right angles to their faces under uneven scaling. The
    // matrix must be invertible.
    const Mat3 forNormals = glm::transpose(glm::inverse(Mat3(matrix)));
    const bool mirrors = glm::determinant(forNormals) < 0;
    for (Face& face : surface) {
        // Mirroring reverses the sense in which the corners run, so two are swapped to restore it.
        if (mirrors) face.Flip();
        for (Corner& corner : face.corners) {
            corner.position = matrix * Vec4(corner.position, 1);
            corner.normal = DirectionOf(forNormals * corner.normal);
        }
    }
}

void SmoothNormals(Surface& surface, float creaseDegrees) {
    constexpr float kStepsPerUnit = 20000;
    struct Share {
        Corner* corner;
        Vec3 normal;
        float area;
    };
    // The shares hold copies of the normals, since the loop below overwrites those in the corners
    // while other shares still need them.
    std::map<std::array<int, 3>, std::vector<Share>> points;
    for (Face& face : surface) {
        for (Corner& corner : face.corners) {
            // Rounds to a grid of 0.00005, so that positions a rounding error apart can fall
            // together: 1 and 1.00001 both give 20000.
            const glm::ivec3 at(glm::round(corner.position * kStepsPerUnit));
            points[{at.x, at.y, at.z}].push_back({&corner, corner.normal, Length(face.AreaNormal())});
        }
    }
    const float leastAgreement = std::cos(Radians(creaseDegrees));
    for (const auto& [point, shares] : points) {
        for (const Share& own : shares) {
            Vec3 sum;
            for (const Share& other : shares) {
                if (dot(own.normal, other.normal) >= leastAgreement) sum += other.normal * other.area;
            }
            if (sum != Vec3(0)) own.corner->normal = DirectionOf(sum);
        }
    }
}

void Recrease(Surface& surface, float creaseDegrees) {
    for (Face& face : surface) {
        for (Corner& corner : face.corners) corner.normal = DirectionOf(face.AreaNormal());
    }
    SmoothNormals(surface, creaseDegrees);
}

}  // namespace Bake
