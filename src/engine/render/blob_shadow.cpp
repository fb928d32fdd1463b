/*
 * Lays a dark quad on the floor under the object, fainter the higher the object is; without its
 * material, which OnCreate looks up, nothing is drawn.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/graphics.h"

namespace Engine {
namespace {

constexpr float kStrengthBesideRealShadows = 0.5f;

}  // namespace

void BlobShadow::Describe(Description<BlobShadow>& shadow) {
    shadow.Field("radius", &BlobShadow::radius);
    shadow.Field("strength", &BlobShadow::strength);
    shadow.Field("floorHeight", &BlobShadow::floorHeight);
    shadow.Field("fadeHeight", &BlobShadow::fadeHeight);
}

void BlobShadow::OnCreate() {
    material = Resources().Find<Material>("BlobShadow");
}

void BlobShadow::Draw(DrawList& list) const {
    const float height = Position().y - floorHeight;
    // Half the quad's side: radius 0.5 at scale 2 reaches 1 unit each way. A mirrored object has a
    // negative scale, hence the absolute value.
    const float reach = radius * std::abs(Object().WorldScale().x);
    const Vec3 center = WithY(Position(), floorHeight);
    // The object may sink below the floor by as much as the reach before its spot goes.
    if (!material || height < -reach || !list.GetView().Sees(Bounds::Around(center, Vec3(2 * reach)))) return;

    // With the default values, a height of 2 gives 0.55 * (1 - 0.5) = 0.275.
    float opacity = strength * (1 - InverseLerp(0, fadeHeight, height));
    if (Graphics().Quality() == GraphicsService::kTopQuality) opacity *= kStrengthBesideRealShadows;
    list.BeginFloorQuads(*material);
    list.AddQuad(center, kRight * reach, kForward * reach, kWhite.WithAlpha(opacity));
}

}  // namespace Engine

template class Registered<Engine::BlobShadow>;
