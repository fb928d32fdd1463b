#pragma once

#include <optional>

#include "engine/render/post_profile.h"
#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace Engine {

/// Looks along its object's +z.
class Camera : public Component {
public:
    struct Ray {
        Vec3 origin;
        Vec3 direction;
    };

    float fieldOfView = 60;  ///< Degrees, from bottom to top.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the picture's height in world units.
    float nearPlane = 0.3f;
    float farPlane = 300;
    std::optional<float> aspect;  ///< Width over height; that of what it draws into if none.
    LayerMask layers = LayerMask::All();
    std::optional<Color> background;  ///< The ambience's if none.
    int priority = 0;
    /// With none it draws as with a profile of default values. To change a shared one, give the camera a copy.
    Asset<PostProfile> profile;
    /// Made by `Texture::MakeTarget`. A camera draws into it, in place of the window, once something shows it.
    Asset<Texture> target;

    static void Describe(Description<Camera>& camera);

    /// The camera that the window shows: of the enabled ones without a target, the oldest of the highest priority.
    static Ref<Camera> Main();

    /// The size of its target, or of the window.
    Int2 PixelSize() const;
    View GetView() const { return GetView(PixelSize()); }
    View GetView(Int2 pictureSize) const;

    /// Viewport points run from (0, 0) at the bottom left to (1, 1), screen points count pixels. In both, z is the
    /// distance in front of the camera, and is negative behind it.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 WorldToScreen(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const { return GetView().PointAt(Vec2(point), point.z); }
    /// Starts on the near plane.
    Ray ScreenToRay(Vec2 point) const;

    /// Draws what it sees now, even while it is disabled. None when there is no window to draw with.
    std::optional<Image> Snapshot(Int2 size) const;
};

}  // namespace Engine
