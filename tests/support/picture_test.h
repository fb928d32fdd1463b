#pragma once

#include "engine/window/window.h"
#include "support/world_test.h"

namespace Engine {

/// A world that is drawn into an offscreen window.
class PictureTest : public WorldTest {
public:
    explicit PictureTest(Int2 size = {160, 120}) : size(size) {}

    void SetUp() override;

    /// The colour at a viewport point: (0, 0) is bottom left, (1, 1) top right.
    static Vec3 ColorAt(const Image& picture, Vec2 viewport);
    /// Draws a frame, and gives its colour where the main camera sees that point of the world.
    Vec3 ColorSeenAt(Vec3 point);

protected:
    std::unique_ptr<Window> window;

private:
    Int2 size;
};

}  // namespace Engine
