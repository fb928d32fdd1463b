#pragma once

#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/widgets/rect.h"

namespace Engine {

class Canvas;

namespace Layout {
struct Place;
}

/// The triangles of all that the interface shows in one pass, in their order. Neighbours that are painted alike share
/// a batch.
class CanvasMesh {
public:
    enum class Paint { Plain, Clamped, Tiled, Letters };

    struct Corner {
        Vec4 position;  ///< In clip space.
        Vec2 uv;
        Vec4 color;
        Vec2 edge;  ///< Of a letter: the value of its distance field at its rim, and how fast the opacity rises there.
    };

    struct Batch {
        Paint paint;
        const Texture* texture;
        Rect clip;  ///< In clip space.
        int first;
        int count;
    };

    static inline const Rect kWholeTexture{{0, 0}, {1, 1}};

    explicit CanvasMesh(Int2 targetSize) : targetSize(targetSize) {}

    void AddCanvas(const Canvas& canvas, const Mat4& toClip);

    /// What follows is in these units, and multiplied by this colour.
    void SetSpace(const Mat4& toClip, Color spaceTint = kWhite);
    void SetPaint(Paint value, const Texture* valueTexture = nullptr);
    /// The pixels that one unit covers at the origin.
    float PixelsPerUnit() const;

    void AddQuad(Rect area, Color color, Rect uvs = kWholeTexture, Vec2 edge = {});
    /// A part of such a quad: a fan round the first point. The points run from (0, 0) to (1, 1) within the quad.
    void AddFan(std::span<const Vec2> points, Rect area, Color color, Rect uvs, Vec2 edge = {});

    const std::vector<Corner>& Corners() const { return corners; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    void AddTree(const Layout::Place& place, const Mat4& canvasToClip, Color treeTint);

    Int2 targetSize;
    Mat4 space{1};
    Color tint;
    Paint paint = Paint::Plain;
    const Texture* texture = nullptr;
    Rect clip{{-1, -1}, {1, 1}};
    std::vector<Corner> corners;
    std::vector<Batch> batches;
};

}  // namespace Engine
