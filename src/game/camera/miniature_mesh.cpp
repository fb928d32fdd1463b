#include "game/camera/miniature_mesh.h"

#include "engine/render/linear_color.h"

namespace Tarnwick {
namespace {

/// One step of the relief: the cells of this kind and every higher one, raised from `bottom` to `top`.
struct Band {
    TileName kind;
    float bottom;
    float top;
    Color MiniaturePalette::*color;
};

/// The same heights as the blocks of the level itself, roughly: the floor's slab is thick enough to read as a base.
constexpr Band kBands[] = {
    {TileName::Ground, -1.6f, 0, &MiniaturePalette::floor},
    {TileName::Soft, 0, 0.6f, &MiniaturePalette::soft},
    {TileName::Hard, 0.6f, 0.9f, &MiniaturePalette::hard},
    {TileName::Rock, 0.9f, 1.25f, &MiniaturePalette::rock},
};
constexpr int kBandCount = std::size(kBands);

/// How far each rim is rounded off, across and down, in cells; the floor's more than the dirt's.
constexpr float kFloorBevel = 0.3f;
constexpr float kDirtBevel = 0.16f;
/// The band of the floor's own colour along the top of the slab's sides, below its bevel.
constexpr float kFloorLip = 0.2f;
/// How much light reaches the foot of a wall, as a share: its colour, and its openness to the sky.
constexpr float kFootShade = 0.7f;
constexpr float kFootOpenness = 0.55f;
constexpr float kSlabFootShade = 0.6f;

int BandOf(TileName kind) {
    switch (kind) {
        case TileName::Ground: return 0;
        case TileName::Soft: return 1;
        case TileName::Hard: return 2;
        case TileName::Rock: return 3;
        default: return -1;
    }
}

/// A point of a cut square: a cell's centre, or a point on the edge between a filled centre and an empty one.
struct Corner {
    Vec2 at;
    Vec2 inward;    ///< From the empty centre towards the filled one; zero for a centre.
    int edge = -1;  ///< Which edge of the grid of squares it lies on, or -1 for a centre.
};

class Carver {
public:
    Carver(const Image& grid, Vec3 offset, const MiniaturePalette& palette)
        : offset(offset), palette(palette), width(grid.Width()), height(grid.Height()) {
        bands.resize(static_cast<size_t>(width * height));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) bands[y * width + x] = BandOf(TileKindAt(grid, x, y));
        }
        mesh.submeshes.resize(static_cast<size_t>(TileName::Custom5) + 1);
        rimNormals.resize(static_cast<size_t>((width + 2) * (height + 2) * 2));
    }

    MeshData Carve() {
        for (int band = 0; band < kBandCount; ++band) {
            std::ranges::fill(rimNormals, Vec2(0));
            ForEachSquare(band, [&](const std::vector<Corner>& outline, bool) { AddRimNormals(outline); });
            ForEachSquare(band, [&](const std::vector<Corner>& outline, bool covered) {
                if (!covered) AddTop(band, outline);
                AddSides(band, outline);
            });
        }
        return std::move(mesh);
    }

private:
    bool Filled(int band, int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && bands[y * width + x] >= band;
    }

    /// Walks each square between four cell centres, and hands on the part of it that the band covers, anticlockwise
    /// from above, and whether the band above covers all of it.
    template <class Visit>
    void ForEachSquare(int band, Visit visit) const {
        static constexpr Int2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        std::vector<Corner> outline;
        for (int y = -1; y < height; ++y) {
            for (int x = -1; x < width; ++x) {
                bool filled[4];
                bool above = true;
                int count = 0;
                for (int i = 0; i < 4; ++i) {
                    filled[i] = Filled(band, x + kCorners[i].x, y + kCorners[i].y);
                    above = above && Filled(band + 1, x + kCorners[i].x, y + kCorners[i].y);
                    count += filled[i];
                }
                if (count == 0) continue;
                const auto centre = [&](int i) { return Corner{Vec2(x + kCorners[i].x, y + kCorners[i].y), {}}; };
                const auto between = [&](int i) {
                    const int next = (i + 1) % 4;
                    const Vec2 from(x + kCorners[i].x, y + kCorners[i].y),
                        to(x + kCorners[next].x, y + kCorners[next].y);
                    const Vec2 inward = filled[i] ? from - to : to - from;
                    // Edges 0 and 2 of a square run east, 1 and 3 north; each is shared with one neighbour.
                    const int lowX = FloorToInt(std::min(from.x, to.x)) + 1,
                              lowY = FloorToInt(std::min(from.y, to.y)) + 1;
                    const int edge = (lowY * (width + 2) + lowX) * 2 + (i % 2);
                    return Corner{(from + to) / 2.0f, inward, edge};
                };
                // Two opposite corners alone stay apart: cells that touch only at a corner are not joined.
                if (count == 2 && filled[0] == filled[2]) {
                    for (int i = 0; i < 4; ++i) {
                        if (!filled[i]) continue;
                        outline = {centre(i), between(i), between((i + 3) % 4)};
                        visit(outline, above);
                    }
                    continue;
                }
                outline.clear();
                for (int i = 0; i < 4; ++i) {
                    if (filled[i]) outline.push_back(centre(i));
                    if (filled[i] != filled[(i + 1) % 4]) outline.push_back(between(i));
                }
                visit(outline, above);
            }
        }
    }

    /// Calls `side` for each stretch of the outline that runs along the band's edge, with its outward normal.
    template <class Side>
    static void ForEachSide(const std::vector<Corner>& outline, Side side) {
        for (size_t i = 0; i < outline.size(); ++i) {
            const Corner& from = outline[i];
            const Corner& to = outline[(i + 1) % outline.size()];
            if (from.edge < 0 || to.edge < 0) continue;
            const Vec2 along = to.at - from.at;
            side(from, to, Normalized(Vec2(along.y, -along.x)));
        }
    }

    void AddRimNormals(const std::vector<Corner>& outline) {
        ForEachSide(outline, [&](const Corner& from, const Corner& to, Vec2 out) {
            rimNormals[from.edge] += out;
            rimNormals[to.edge] += out;
        });
    }

    static float BevelOf(int band) { return band == 0 ? kFloorBevel : kDirtBevel; }

    Vec3 Place(Vec2 at, float y) const { return Vec3(at.x, y, at.y) - offset; }

    uint32_t AddVertex(Vec3 position, Vec3 normal, Vec4 color) {
        mesh.positions.push_back(position);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        return static_cast<uint32_t>(mesh.positions.size() - 1);
    }

    MeshData::Triangles& Triangles(int band) { return mesh.submeshes[static_cast<size_t>(kBands[band].kind)]; }

    Vec4 Paint(int band, float shade = 1, float openness = 1) const {
        const Vec4 color = ToLinear(palette.*kBands[band].color);
        return Vec4(Vec3(color) * shade, openness);
    }

    void AddTop(int band, const std::vector<Corner>& outline) {
        const float bevel = BevelOf(band);
        const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
        for (const Corner& corner : outline) {
            // Darker towards the foot of the step above, where less of the sky reaches.
            const bool underStep =
                corner.edge < 0 && Filled(band + 1, RoundToInt(corner.at.x), RoundToInt(corner.at.y));
            const Vec4 color = underStep ? Paint(band, kFootShade, kFootOpenness) : Paint(band);
            AddVertex(Place(corner.at + corner.inward * bevel, kBands[band].top), kUp, color);
        }
        MeshData::Triangles& triangles = Triangles(band);
        for (uint32_t i = 1; i + 1 < outline.size(); ++i)
            triangles.insert(triangles.end(), {first, first + i + 1, first + i});
    }

    void AddSides(int band, const std::vector<Corner>& outline) {
        const Band& step = kBands[band];
        const float bevel = BevelOf(band);
        ForEachSide(outline, [&](const Corner& from, const Corner& to, Vec2) {
            // Each row of the side, from the top down: where it is, how far it leans out, and its colour.
            struct Row {
                float inset;
                float y;
                float lean;
                Vec4 color;
            };
            std::vector<Row> rows = {{bevel, step.top, 0.4f, Paint(band)}, {0, step.top - bevel, 2.5f, Paint(band)}};
            if (band == 0) {
                const Vec4 base = ToLinear(palette.base);
                rows.push_back({0, step.top - bevel - kFloorLip, 100, Paint(band, kFootShade)});
                rows.push_back({0, step.top - bevel - kFloorLip, 100, base});
                rows.push_back({0, step.bottom, 100, Vec4(Vec3(base) * kSlabFootShade, 1)});
            } else {
                // Down past the rounded rim of the step below, so that no gap shows under a wall on a level's edge.
                const float foot = step.bottom - BevelOf(band - 1);
                rows.push_back({0, foot, 100, Paint(band, kFootShade, kFootOpenness)});
            }
            uint32_t previous = 0;
            for (size_t row = 0; row < rows.size(); ++row) {
                const Row& r = rows[row];
                const auto vertex = [&](const Corner& corner) {
                    const Vec2 out = Normalized(rimNormals[corner.edge]);
                    const Vec3 normal = Normalized(kUp + Vec3(out.x, 0, out.y) * r.lean);
                    return AddVertex(Place(corner.at + corner.inward * r.inset, r.y), normal, r.color);
                };
                const uint32_t a = vertex(from);
                vertex(to);
                // The two rows at the top of the slab's base meet at a seam of colour, with nothing between them.
                const bool seam = row > 0 && rows[row - 1].y == r.y;
                if (row > 0 && !seam) {
                    Triangles(band).insert(Triangles(band).end(), {previous, previous + 1, a + 1, previous, a + 1, a});
                }
                previous = a;
            }
        });
    }

    Vec3 offset;
    const MiniaturePalette& palette;
    int width;
    int height;
    std::vector<int> bands;        ///< The highest band that each cell reaches, or -1.
    std::vector<Vec2> rimNormals;  ///< For each edge of a square that the band's outline crosses: the way out.
    MeshData mesh;
};

}  // namespace

TileName TileKindAt(const Image& grid, int x, int y) {
    return static_cast<TileName>(RoundToInt(grid.GetPixel(x, y).r * 100));
}

MeshData CarveMiniature(const Image& grid, Vec3 offset, const MiniaturePalette& palette) {
    return Carver(grid, offset, palette).Carve();
}

}  // namespace Tarnwick
