/*
 * Turns a distance field into a coloured triangle surface. An octree search finds the grid edges
 * that the surface crosses, and each gets a quad whose points are created on demand and shared
 * through hash maps. Triangles that span several looks are split before they become vertices, so
 * that simplification sees the borders as seams. Normals are taken from the field only at the end,
 * on the simplified triangles. The steps in `Mesh` depend on this order, because each consumes
 * what the one before left in the members.
 */
#include "bake/models/field_mesher.h"

#include <bit>
#include <unordered_map>

#include <meshoptimizer.h>

namespace Bake {
namespace {

using Cell = glm::ivec3;

/// Surface nets: a point in each cell that the surface crosses, and a quad around each grid edge that it crosses.
class Mesher {
public:
    // `detail` divides the longest side, so it must be above zero. The lower limit on the size
    // keeps the step above zero for a field without extent.
    Mesher(const Field& field, int detail) : field(field) {
        const Vec3 size = field.Extent().Size();
        step = std::max({size.x, size.y, size.z, 1e-3f}) / static_cast<float>(detail);
        // Cells are centred on the middle, so that a mirrored model is sampled alike on both sides.
        counts = Cell(size / step) / 2 * 2 + 7;
        // A side of 10 steps gets 17 cells, 3.5 beyond each end, so the surface can close before
        // the grid stops.
        origin = field.Extent().Center() - Vec3(counts) * (step / 2);
    }

    Surface Mesh(int triangles) {
        // The first cube is rounded up to a power of two, so that halving always ends at width 1:
        // 17 cells start with a cube of 32.
        Search(Cell(0), static_cast<int>(std::bit_ceil<unsigned>(std::max({counts.x, counts.y, counts.z}))));
        Simplify(triangles);
        return Shaded();
    }

private:
    static uint64_t Key(Cell cell) {
        // Adding 1 makes room for the coordinate -1 of neighbours before the first cell. Each axis
        // has 20 bits, so coordinates must stay below 2^20 - 1 or keys would collide.
        const glm::u64vec3 bits(cell + 1);
        return bits.x | bits.y << 20 | bits.z << 40;
    }

    Vec3 Place(Vec3 gridPoint) const { return origin + gridPoint * step; }
    Field::Sample Near(Vec3 point) const { return field.At(point, 2 * step); }

    float DistanceAt(Cell corner) {
        // Neighbouring cells share corners, so each is evaluated once. The cached value also makes
        // every cell agree on which edges are crossed.
        const auto [entry, isNew] = distances.try_emplace(Key(corner));
        if (isNew) entry->second = Near(Place(corner)).distance;
        return entry->second;
    }

    void Search(Cell corner, int width) {
        // Half a cube's diagonal, and room for bumps and ellipsoids, whose distances are only estimates.
        constexpr float kReachPerWidth = 1.3f;
        if (glm::any(glm::greaterThanEqual(corner, counts))) return;
        if (width == 1) return AddQuads(corner);
        const float reach = kReachPerWidth * static_cast<float>(width) * step;
        // A cube whose middle is farther from the surface than its reach can't contain any of it.
        // At width 8 the reach is 10.4 steps, while the farthest corner is 6.9 away.
        if (std::abs(field.At(Place(corner + width / 2), reach).distance) > reach) return;
        for (int i = 0; i < 8; ++i) Search(corner + Cell(i & 1, i >> 1 & 1, i >> 2) * (width / 2), width / 2);
    }

    void AddQuads(Cell corner) {
        const bool inside = DistanceAt(corner) < 0;
        // Each corner handles only its three edges in the positive directions, so no edge gets two
        // quads.
        for (int axis = 0; axis < 3; ++axis) {
            Cell along, u, v;
            along[axis] = u[(axis + 1) % 3] = v[(axis + 2) % 3] = 1;
            if (inside == (DistanceAt(corner + along) < 0)) continue;
            // Swapping the sides reverses the winding, so that the cross product of b - a and d -
            // a points from inside to outside.
            if (!inside) std::swap(u, v);
            const unsigned a = PointIn(corner - u - v), b = PointIn(corner - v);
            const unsigned c = PointIn(corner), d = PointIn(corner - u);
            AddSplitByLook({a, b, c});
            AddSplitByLook({a, c, d});
        }
    }

    unsigned PointIn(Cell cell) {
        // The index is handed out before the point exists, so nothing between here and the
        // `push_back` may add another point.
        const auto [entry, isNew] = cellPoints.try_emplace(Key(cell), points.size());
        if (!isNew) return entry->second;
        Vec4 crossings;
        for (int edge = 0; edge < 12; ++edge) {
            Cell from = cell;
            // `edge / 4` is the axis, and the two low bits pick one of its four parallel edges:
            // edge 6 runs along y from (1, 0, 0) of the cell.
            from[(edge / 4 + 1) % 3] += edge & 1;
            from[(edge / 4 + 2) % 3] += edge >> 1 & 1;
            Cell to = from;
            ++to[edge / 4];
            const float a = DistanceAt(from), b = DistanceAt(to);
            // Distances of -1 and 3 cross at a quarter of the edge. The fourth component counts
            // the crossings for the average; it is at least 1, as only cells around a crossed edge
            // are asked for.
            if ((a < 0) != (b < 0)) crossings += Vec4(Lerp(Vec3(from), Vec3(to), a / (a - b)), 1);
        }
        const Vec3 point = OntoSurface(Place(Vec3(crossings) / crossings.w));
        points.push_back(point);
        looks.push_back(Near(point).look);
        return entry->second;
    }

    Vec3 OntoSurface(Vec3 point) const {
        const Vec3 slope = field.Gradient(point, step / 4);
        // One Newton step: a distance of 0.2 where the slope is 2 moves the point by 0.1. The
        // lower limit and the clamp hold it near its cell where the slope almost vanishes.
        return point - ClampLength(slope * Near(point).distance / std::max(dot(slope, slope), 0.01f), step / 2);
    }

    /// Where the look changes between two points.
    unsigned BorderPoint(unsigned a, unsigned b) {
        constexpr int kHalvings = 5;
        // Two triangles that share an edge name its ends in opposite order. Sorting them gives
        // both the same point, so no gap opens.
        if (a > b) std::swap(a, b);
        const auto [entry, isNew] = borderPoints.try_emplace(uint64_t{a} << 32 | b, points.size());
        if (!isNew) return entry->second;
        Vec3 near = points[a], far = points[b];
        for (int i = 0; i < kHalvings; ++i) {
            // `near` stays on the side with the look of `a`. Five halvings leave 1/32 of the edge,
            // whose middle is then used.
            const Vec3 middle = (near + far) / 2.0f;
            (Near(middle).look == looks[a] ? near : far) = middle;
        }
        return AddUnlookedPoint(OntoSurface((near + far) / 2.0f));
    }

    unsigned AddUnlookedPoint(Vec3 point) {
        points.push_back(point);
        // Keeps `looks` as long as `points`. The look of a border point comes from the fan that
        // uses it.
        looks.push_back(Field::kNoLook);
        return static_cast<unsigned>(points.size() - 1);
    }

    void AddSplitByLook(std::array<unsigned, 3> triangle) {
        // Brings two equal looks to the front without changing the winding: looks 1, 2, 2 become
        // 2, 2, 1. If all three differ, each corner gets its own piece below.
        for (int turn = 0; turn < 2 && looks[triangle[0]] != looks[triangle[1]]; ++turn) {
            std::ranges::rotate(triangle, triangle.begin() + 1);
        }
        const auto [a, b, c] = triangle;
        if (looks[a] == looks[b] && looks[b] == looks[c]) return AddFan(looks[a], {a, b, c});
        const unsigned bc = BorderPoint(b, c), ca = BorderPoint(c, a);
        AddFan(looks[c], {c, ca, bc});
        if (looks[a] == looks[b]) return AddFan(looks[a], {a, b, bc, ca});
        const unsigned ab = BorderPoint(a, b);
        AddFan(looks[a], {a, ab, bc, ca});
        AddFan(looks[b], {b, bc, ab});
    }

    /// A point has one vertex for each look that touches it. The simplifier keeps such seams closed and in place.
    void AddFan(int look, std::initializer_list<unsigned> polygon) {
        for (size_t i = 2; i < polygon.size(); ++i) {
            for (const unsigned point : {polygon.begin()[0], polygon.begin()[i - 1], polygon.begin()[i]}) {
                const uint64_t key = uint64_t{point} << 32 | static_cast<unsigned>(look);
                const auto [entry, isNew] = vertexOf.try_emplace(key, vertices.size());
                if (isNew) vertices.push_back({points[point], look});
                indices.push_back(entry->second);
            }
        }
    }

    void Simplify(int triangles) {
        // First whatever can go unnoticed, even if that ends below the budget; then down to the budget at any cost.
        constexpr float kUnnoticed = 0.0008f;
        for (const auto& [target, error] : {std::pair{0, kUnnoticed}, {triangles, 1.0f}}) {
            const size_t wanted = static_cast<size_t>(target) * 3;
            // Also ends the work for an empty mesh, which has no first vertex to point to.
            if (indices.size() <= wanted) return;
            indices.resize(meshopt_simplify(indices.data(), indices.data(), indices.size(), &vertices[0].position.x,
                                            vertices.size(), sizeof(Vertex), wanted, error, 0, nullptr));
        }
    }

    Surface Shaded() const {
        constexpr float kCreaseDegrees = 42;
        constexpr float kLeastAgreement = 0.35f;
        Surface surface;
        for (size_t i = 0; i < indices.size(); i += 3) {
            // A face without a look takes the first one, since -1 can't be used as an index.
            Face& face = surface.emplace_back(Face{.look = std::max(0, vertices[indices[i]].look)});
            for (size_t k = 0; k < 3; ++k) face.corners[k].position = vertices[indices[i + k]].position;
            const Vec3 flat = DirectionOf(face.AreaNormal());
            for (Corner& corner : face.corners) {
                // Asked a little inside the face, so that each side of a crease gets its own normal.
                const Vec3 inside = corner.position + ClampLength((face.Center() - corner.position) * 0.6f, step);
                const Vec3 normal = DirectionOf(field.Gradient(inside, step / 2));
                // Where the field's normal is more than about 70 degrees off the face, it is mixed
                // with the flat one, so that thin or sharp parts don't shade as if turned away.
                corner.normal = dot(normal, flat) > kLeastAgreement ? normal : DirectionOf(normal + flat);
            }
        }
        SmoothNormals(surface, kCreaseDegrees);
        return surface;
    }

    struct Vertex {
        Vec3 position;
        int look;
    };

    const Field& field;
    float step;
    Cell counts;
    Vec3 origin;

    std::unordered_map<uint64_t, float> distances;
    std::unordered_map<uint64_t, unsigned> cellPoints, borderPoints, vertexOf;
    std::vector<Vec3> points;
    std::vector<int> looks;
    std::vector<Vertex> vertices;
    std::vector<unsigned> indices;
};

}  // namespace

Surface MeshField(const Field& field, int detail, int triangles) {
    return field.IsEmpty() ? Surface() : Mesher(field, detail).Mesh(triangles);
}

}  // namespace Bake
