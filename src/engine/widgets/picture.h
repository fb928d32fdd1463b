#pragma once

#include "engine/render/texture.h"
#include "engine/widgets/widget.h"

namespace Engine {

/// A texture or a plain colour on a canvas. Without a size it is as large as its texture; with one side only, it keeps
/// the texture's shape.
class Picture : public Widget {
public:
    enum class Fit {
        Stretch,
        Inside,  ///< Keeps its shape, and leaves room free.
        Cover,   ///< Keeps its shape, and is cropped.
        Tile,
    };
    /// Where it grows from. `Radial` runs clockwise from the top, and knows no border.
    enum class Fill { FromLeft, FromRight, FromBottom, FromTop, Radial };

    Asset<Texture> texture;
    Color color = kWhite;
    Fit fit = Fit::Stretch;
    Vec2 border;        ///< So much of each side keeps its size while the middle stretches.
    float density = 2;  ///< Texels in a unit.
    Fill fill = Fill::FromLeft;
    float fillAmount = 1;

    static void Describe(Description<Picture>& picture);

    void Draw(CanvasMesh& mesh, Rect area) const override;

private:
    Vec2 ContentSize(Vec2 room) const override;
    Vec2 NaturalSize() const { return texture ? Vec2(texture->Size()) / density : Vec2(); }
    Rect FilledPart(Rect area) const;
    void DrawSlices(CanvasMesh& mesh, Rect area, Rect uvs) const;
    void DrawSector(CanvasMesh& mesh, Rect area, Rect uvs) const;
};

}  // namespace Engine
