#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/image/image.h"
#include "engine/render/view.h"
#include "engine/scene/world.h"

namespace Engine {

class Camera;

namespace Gl {
class Gpu;
}

/// What a world is shown on.
class Display : public Referent {
public:
    virtual Int2 Size() const = 0;
    virtual Int2 ScreenSize() const = 0;
    /// Without repeats.
    virtual std::vector<Int2> ScreenModes() const = 0;
    virtual std::string DeviceName() const = 0;
    virtual bool IsFullScreen() const = 0;
    virtual void SetFullScreen(bool value) = 0;
    virtual void ShowFrame() = 0;
    virtual Image Snapshot(const Camera& camera, Int2 size) = 0;
};

/// Handed to an engine module that draws with OpenGL itself. The target is bound, blending is on for colours with the
/// alpha multiplied in, nothing is culled and depth is not written. Leave the scissor and stencil tests off.
struct DrawPass {
    Gl::Gpu& gpu;
    Int2 size;         ///< Of the target, in pixels.
    const View* view;  ///< In the overlay pass the main camera's, or null if there is none.
};

/// The graphics settings, and the link to the display. Without one it acts as a 1280 x 720 window on a 1920 x 1080
/// screen, and nothing is drawn.
class GraphicsService : public Service {
public:
    static constexpr int kTopQuality = 2;

    /// For every camera, after its blended things, with the depth test on.
    Event<const DrawPass&> onWorldPass;
    /// Once a frame, over the finished picture, at the window's own size and without depth.
    Event<const DrawPass&> onOverlayPass;

    /// 0 has fewer lamps and no bloom; `kTopQuality` has the sun's shadows.
    int Quality() const { return quality; }
    void SetQuality(int level) { quality = Clamp(level, 0, kTopQuality); }

    /// From small to large.
    std::vector<Int2> Resolutions() const;
    /// The one last set; before that, the screen's.
    Int2 Resolution() const { return requested == Int2(0) ? ScreenSize() : requested; }
    /// Limits the size of the 3D picture, which is scaled to the window. The screen's mode never changes.
    void SetResolution(Int2 size) { requested = size.x > 0 && size.y > 0 ? size : Int2(0); }
    bool IsFullScreen() const { return display ? display->IsFullScreen() : fullScreen; }
    void SetFullScreen(bool value);

    Int2 ScreenSize() const;
    /// In pixels. Screen points and the interface go by this.
    Int2 WindowSize() const { return display ? display->Size() : standInSize; }
    /// Of the window's shape, with no more pixels than the window or the resolution has.
    Int2 PictureSize() const;
    std::string DeviceName() const { return display ? display->DeviceName() : "None"; }

    /// From now on every frame is drawn on it, for as long as it exists.
    void SetDisplay(Ref<Display> value) { display = value; }
    Ref<Display> GetDisplay() const { return display; }
    /// The size that the window is taken to have while there is no display.
    void SetStandInSize(Int2 size) { standInSize = glm::max(size, 1); }

    void OnPhase(Phase phase) override;

private:
    Ref<Display> display;
    int quality = kTopQuality;
    Int2 requested;
    bool fullScreen = false;
    Int2 standInSize{1280, 720};
};

inline GraphicsService& Graphics() {
    return World::Current().Get<GraphicsService>();
}

}  // namespace Engine
