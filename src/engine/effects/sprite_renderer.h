#pragma once

#include "engine/render/drawer.h"

namespace Engine {

/// A flat picture in the world, in its object's x-y plane. Without a picture it draws nothing.
class SpriteRenderer : public Drawer {
public:
    Asset<Texture> sprite;
    Color color;
    float height = 1;  ///< The width follows from the picture's shape.
    bool facesCamera = false;
    Asset<Material> material;  ///< "Sprite" if none.

    static void Describe(Description<SpriteRenderer>& renderer);

    void OnCreate() override { plain = Resources().Find<Material>("Sprite"); }
    void Draw(DrawList& list) const override;

private:
    Asset<Material> plain;
    mutable Properties overrides;  ///< Hands the picture to the material, and has to outlast `Draw`.
};

}  // namespace Engine
