#pragma once

#include "engine/render/view.h"
#include "engine/widgets/widget.h"

namespace Engine {

/// Draws the widgets below it, parents before children and siblings in their order. A canvas inside another is one of
/// its own. Disabling it hides them all.
class Canvas : public Widget {
public:
    enum class Space {
        Screen,  ///< Covers the window, wherever its object is.
        World,   ///< Stands at its object, and reads right when looked at along its +z.
    };

    /// A screen canvas has at least this size, and is wider or higher where the window has another shape.
    static inline const Vec2 kReferenceSize{1920, 1080};

    Space space = Space::Screen;
    int order = 0;  ///< Higher is in front. World canvases lie behind screen canvases.

    float unit = 0.01f;        ///< Of a world canvas: the world units in one of its own.
    bool facesCamera = false;  ///< Of a world canvas: its object's rotation doesn't count.
    bool occluded = false;     ///< Of a world canvas: it is part of the 3D picture, so things can stand in front of it.

    static void Describe(Description<Canvas>& canvas);

    /// Of a screen canvas in the window as it is now.
    static Vec2 ScreenSize();
    static Mat4 ScreenToClip();

    Vec2 Size() const { return space == Space::Screen ? ScreenSize() : SizeIn({}); }
    /// From its units to clip space. None for a world canvas that is out of that view, or if there is no view.
    std::optional<Mat4> ToClip(const View* view) const;
    /// The point under a pixel of the window, from its middle.
    std::optional<Vec2> PointAt(Vec2 pixel) const;

    void OnEnable() override;
};

}  // namespace Engine
