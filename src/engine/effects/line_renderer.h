#pragma once

#include <vector>

#include "engine/render/drawer.h"

namespace Engine {

/// A ribbon through points, turned to the camera. Its texture's u runs along it.
class LineRenderer : public Drawer {
public:
    std::vector<Vec3> points;
    bool worldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor;
    Color endColor;
    float textureLength = 0;   ///< World units after which the texture repeats; at 0 it spans the line.
    Asset<Material> material;  ///< "Sprite" if none.

    static void Describe(Description<LineRenderer>& line);

    void OnCreate() override { plain = Resources().Find<Material>("Sprite"); }
    void Draw(DrawList& list) const override;

private:
    Asset<Material> plain;
};

}  // namespace Engine
