#pragma once

#include "engine/render/graphics.h"

namespace Engine {

/// Puts the canvases and the developer overlay into the renderer's passes.
class CanvasPainter : public Service {
public:
    CanvasPainter();

    /// Sees to it that the current world has one.
    static void Engage() { World::Current().Get<CanvasPainter>(); }

private:
    void PaintInScene(const DrawPass& pass);
    void PaintOverlay(const DrawPass& pass);
};

}  // namespace Engine
