/*
 * Adds one floor quad, spanned by its object's x and y axes, when it has a material and is in
 * view.
 */
#include "engine/render/decal_projector.h"

namespace Engine {

void DecalProjector::Describe(Description<DecalProjector>& decal) {
    decal.Field("material", &DecalProjector::material);
    decal.Field("tint", &DecalProjector::tint);
}

void DecalProjector::Draw(DrawList& list) const {
    const Mat4& placement = Object().Matrix();
    if (!material || !list.GetView().Sees(Bounds::Around({}, {1, 1, 0}).Transformed(placement))) return;
    list.BeginFloorQuads(*material);
    // The matrix columns carry the object's scale, and AddQuad takes half sides. Doubling turns a
    // tint of 0.5 into 1; alpha isn't doubled.
    list.AddQuad(Position(), Vec3(placement[0]) / 2.0f, Vec3(placement[1]) / 2.0f, tint * Color{2, 2, 2, 1});
}

}  // namespace Engine

template class Registered<Engine::DecalProjector>;
