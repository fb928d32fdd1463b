/*
 * Draws one textured quad centred on its object, sized by the wanted height and turned with the
 * object or to the camera.
 */
#include "engine/effects/sprite_renderer.h"

namespace Engine {

void SpriteRenderer::Describe(Description<SpriteRenderer>& renderer) {
    renderer.Field("sprite", &SpriteRenderer::sprite);
    renderer.Field("color", &SpriteRenderer::color);
    renderer.Field("height", &SpriteRenderer::height);
    renderer.Field("facesCamera", &SpriteRenderer::facesCamera);
    renderer.Field("material", &SpriteRenderer::material);
}

void SpriteRenderer::Draw(DrawList& list) const {
    // A picture without height would divide by zero below.
    if (!sprite || sprite->Size().y == 0 || color.a <= 0) return;
    const Vec2 pixels(sprite->Size());
    // A picture of 64 by 32 pixels at height 1 is 2 wide and 1 high, before the object's scale.
    const Vec2 size = pixels * (height / pixels.y) * Vec2(Object().WorldScale());
    // The diagonal is used because the quad may face any way.
    if (!list.GetView().Sees(Bounds::Around(Position(), Vec3(Length(size))))) return;

    overrides.SetTexture("_MainTex", sprite);
    list.BeginQuads(material ? *material : *plain, Position(), &overrides);
    const Quat facing = facesCamera ? list.GetView().Rotation() : Object().Rotation();
    list.AddQuad(Position(), facing * kRight * (size.x / 2), facing * kUp * (size.y / 2), color);
}

}  // namespace Engine

template class Registered<Engine::SpriteRenderer>;
